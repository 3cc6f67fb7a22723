"""Serial numbers of a module, with the serial-number entry in the "Service" settings.

"Serial Number...", "Read Serial Numbers" shows the module's two numbers; new numbers typed
and "Write Serial Numbers" are stored in the module, as a second read shows.
"""
import sys

import pyatspi

from rvdriver import (
    E2EFailure, Program, act, find, fire, has_state, run_scenario, set_text, text_of, wait_for)

TITLE = "Service  < Serial Number >"
FIELDS = ("RVMB7710 Serial Number", "RVA7730 Serial Number")
UNLOCK = "[Service]\nPW-SerialNumber=3149962507718\n"


def enabled_button(window, name):
    return wait_for('"%s" enabled' % name,
                    lambda: (lambda b: b if b and has_state(b, pyatspi.STATE_ENABLED) else None)(
                        find(window, pyatspi.ROLE_PUSH_BUTTON, name)))


def read_numbers(program):
    fire(program.menu_item("Serial Number..."))
    dialog = program.window(TITLE)
    fields = [wait_for('the field "%s"' % n, lambda n=n: find(dialog, pyatspi.ROLE_TEXT, n))
              for n in FIELDS]
    act(enabled_button(dialog, "Read Serial Numbers"))
    wait_for("both numbers read", lambda: all(text_of(f).strip().isdigit() for f in fields))
    enabled_button(dialog, "Read Serial Numbers")  # the exchange is over
    return dialog, fields


def steps(program):
    configuration = program.work + "/one-module.rvc"
    program.cli("read", "-o", configuration)
    program.start(configuration)

    dialog, fields = read_numbers(program)
    print("e2e: the module's numbers: %s, %s" % tuple(text_of(f) for f in fields))
    if [text_of(f).strip() for f in fields] != ["9608101", "9608201"]:
        raise E2EFailure("the module's own numbers were not shown")
    set_text(fields[0], "4711")
    set_text(fields[1], "815")
    program.press_until_gone(enabled_button(dialog, "Write Serial Numbers"), TITLE)

    dialog, fields = read_numbers(program)
    numbers = [text_of(f).strip() for f in fields]
    program.press_until_gone(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Cancel"), TITLE)
    if numbers != ["4711", "815"]:
        raise E2EFailure("the module holds %s after the write" % numbers)
    print("e2e: the module holds 4711 and 815")


def main():
    return run_scenario(Program("0@0.22", settings=UNLOCK), steps)


if __name__ == "__main__":
    sys.exit(main())
