"""Status and Command on a file of two modules.

Open the file, show "Status...", switch tabs, press "Update"; then open "Command...", tick
"LampTest" on the second module (the password prompt appears, the OEM password admits it)
and "Execute": the module holds the command byte with bit 2 set, as the sheet shows when it
reads the module again.
"""
import os
import sys

import pyatspi

from rvdriver import (
    E2EFailure, Program, act, enabled, find, find_all, fire, has_state, run_scenario,
    select_tab, set_text, text_of, wait_for)

OEM_PASSWORD = "Q-GS7-"  # the standard OEM code


def shown_control(window, role, name):
    return wait_for('"%s" on the page shown' % name,
                    lambda: next((n for n in find_all(window, role, name, showing=True)
                                  if enabled(n)), None))


def status_sheet(program):
    fire(program.menu_item("Status..."))
    sheet = program.window("Status of RV6200")
    field = "Status Byte - Dezimal Value Byte 1"
    ok = wait_for("OK enabled after the first read",
                  lambda: (lambda b: b if b and enabled(b) else None)(
                      find(sheet, pyatspi.ROLE_PUSH_BUTTON, "OK")))
    first = shown_control(sheet, pyatspi.ROLE_TEXT, field)
    wait_for("the first module's status", lambda: text_of(first) != "")
    select_tab(sheet, "Module 3")
    second = shown_control(sheet, pyatspi.ROLE_TEXT, field)
    wait_for("the second module's status", lambda: text_of(second) != "")
    update = wait_for('"Update" enabled', lambda: (lambda b: b if b and enabled(b) else None)(
        find(sheet, pyatspi.ROLE_PUSH_BUTTON, "Update")))
    act(update)
    program.press_until_gone(ok, "Status of RV6200")


def command_sheet(program, tick):
    fire(program.menu_item("Command..."))
    sheet = program.window("RV6200  < Commands >")
    select_tab(sheet, "Module 3")
    lamp = shown_control(sheet, pyatspi.ROLE_CHECK_BOX, "LampTest")
    if not tick:
        return sheet, lamp
    if has_state(lamp, pyatspi.STATE_CHECKED):
        raise E2EFailure("LampTest was set before it was ticked")
    fire(lamp, "toggle", "Toggle", "press", "Press")
    prompt = program.window("Password Entry")
    password = wait_for("the password field",
                        lambda: find(prompt, pyatspi.ROLE_PASSWORD_TEXT, "Password"))
    set_text(password, OEM_PASSWORD)
    act(find(prompt, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    program.gone("Password Entry")
    wait_for("LampTest ticked", lambda: has_state(lamp, pyatspi.STATE_CHECKED))
    execute = wait_for('"Execute" enabled', lambda: (lambda b: b if b and enabled(b) else None)(
        find(sheet, pyatspi.ROLE_PUSH_BUTTON, "Execute")))
    act(execute)
    wait_for("the command executed", lambda: not enabled(execute)
             and enabled(find(sheet, pyatspi.ROLE_PUSH_BUTTON, "Cancel")))
    return sheet, lamp


def close_with(program, sheet, title, button):
    program.press_until_gone(find(sheet, pyatspi.ROLE_PUSH_BUTTON, button), title)


def steps(program):
    configuration = os.path.join(program.work, "two-modules.rvc")
    program.cli("read", "-o", configuration)
    program.start(configuration)

    status_sheet(program)

    sheet, _ = command_sheet(program, tick=True)
    close_with(program, sheet, "RV6200  < Commands >", "Cancel")

    # Read back: the module holds what was executed.
    sheet, lamp = command_sheet(program, tick=False)
    held = has_state(lamp, pyatspi.STATE_CHECKED)
    close_with(program, sheet, "RV6200  < Commands >", "Cancel")
    if not held:
        raise E2EFailure("module 3 does not hold LampTest")
    print("e2e: module 3 holds command byte bit 2")


def main():
    return run_scenario(Program("0@0.22,3@0.18"), steps)


if __name__ == "__main__":
    sys.exit(main())
