"""The process name of module 3, typed at the keyboard, on a file of modules 0 and 3.

Process "System Settings...", "Process Name" on "Module 3" typed as PUMP7: the first keystroke
brings the password prompt and the Customer password admits it. OK, Save: the file holds PUMP7
for module 3 and module 0 unchanged. "Write Parameters..." (the confirmation of modules and
groups, then the write password) sends it: module 3 of the line holds PUMP7 when it is read
back, module 0 its own name.
"""
import os
import sys

import pyatspi

from rvdriver import (
    E2EFailure, Program, click_focus, control_key, enabled, enabled_button, find, fire,
    has_state, key, run_scenario, select_tab, shown_control, text_of, type_text, wait_for)

TITLE = "Process Parameter  < System Settings >"
CONFIRM_WRITE = "Confirmation  < Write Parameters >"
CUSTOMER_PASSWORD = "C2KI"  # the standard Customer code
NAME = "PUMP7"
# Shown when the changed values leave the limits inconsistent; the default records do not.
INCONSISTENT = "Some values of the process parameters"


def process_names(program, configuration):
    modules = program.dump(configuration)["Modules"]
    return {m: modules[m]["CProcess"]["ProcessName"] for m in ("0", "3")}


def type_process_name(program):
    fire(program.menu_item_in("Process", "System Settings..."))
    sheet = program.window(TITLE)
    select_tab(sheet, "Module 3")
    edit = shown_control(sheet, pyatspi.ROLE_TEXT, "Process Name")
    click_focus(edit)
    control_key("a")
    type_text(NAME[0])
    program.admit(CUSTOMER_PASSWORD)
    wait_for('"%s" kept after the password' % NAME[0], lambda: text_of(edit) == NAME[0])
    click_focus(edit)
    key("End")
    type_text(NAME[1:])
    wait_for('"%s" in the process name' % NAME, lambda: text_of(edit) == NAME)
    program.press_until_gone(enabled_button(sheet, "OK"), TITLE)


def write_parameters(program):
    fire(program.menu_item_in("RV6200", "Write Parameters..."))
    confirm = program.window(CONFIRM_WRITE)
    # The changed module and group come chosen; nothing else is.
    for name, wanted in (("Module 3", True), ("Module 0", False), ("Process", True)):
        box = wait_for('the box "%s"' % name,
                       lambda n=name: find(confirm, pyatspi.ROLE_CHECK_BOX, n, showing=True))
        if has_state(box, pyatspi.STATE_CHECKED) != wanted:
            raise E2EFailure('"%s" is %s in the confirmation' %
                             (name, "ticked" if not wanted else "not ticked"))
    fire(enabled_button(confirm, "OK"))
    program.gone(CONFIRM_WRITE)
    program.admit(CUSTOMER_PASSWORD)
    # The device commands are disabled while the parameters go out.
    write = program.menu_item_in("RV6200", "Write Parameters...")
    wait_for("the write over", lambda: enabled(write))


def steps(program):
    configuration = os.path.join(program.work, "two-modules.rvc")
    program.cli("read", "-o", configuration)
    before = process_names(program, configuration)
    module0 = program.dump(configuration)["Modules"]["0"]
    if before["3"] == NAME:
        raise E2EFailure("module 3 is called %s before the change" % NAME)
    program.start(configuration)

    type_process_name(program)
    box = program.message(INCONSISTENT)
    if box is not None:
        program.close_message(INCONSISTENT, box)
    program.save(configuration)
    saved = process_names(program, configuration)
    if saved != {"0": before["0"], "3": NAME}:
        raise E2EFailure("the file holds the process names %s" % saved)
    if program.dump(configuration)["Modules"]["0"] != module0:
        raise E2EFailure("module 0 changed in the file")
    print("e2e: the file holds %s for module 3 only" % NAME)

    write_parameters(program)
    program.end_program()
    back = os.path.join(program.work, "read-back.rvc")
    program.cli("read", "-m", "0,3", "--process", "-o", back)
    held = process_names(program, back)
    if held != {"0": before["0"], "3": NAME}:
        raise E2EFailure("the modules hold the process names %s" % held)
    print("e2e: module 3 holds %s after the write" % NAME)


def main():
    return run_scenario(Program("0@0.22,3@0.22"), steps)


if __name__ == "__main__":
    sys.exit(main())
