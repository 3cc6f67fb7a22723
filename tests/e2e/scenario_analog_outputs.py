"""Configuration Analog Outputs of module 3, typed at the keyboard, on a file of modules 0 and 3.

"10" typed into output 1's time constant: the first keystroke brings the password prompt (the
Manufacturer password admits it), the second is refused with "Max 1 digit may be entered
before the decimal point!" and taken back. Then time constant 2.5 and "Voltage 10V" for
output 2, OK, Save: the file holds 2.5 and output type 2 for module 3, module 0 unchanged.
"""
import os
import sys

import pyatspi

from rvdriver import (
    E2EFailure, Program, choose, click_focus, control_key, enabled_button, fire, key,
    run_scenario, select_tab, shown_control, text_of, type_text, wait_for)

TITLE = "Configuration Parameter  < Analog Ouputs >"
MANUFACTURER_PASSWORD = "N0MKGJ"  # the standard Manufacturer code
TOO_MANY_DIGITS = "Max 1 digit may be entered before the decimal point!"


def saved_modules(program, configuration):
    return program.dump(configuration)["Modules"]


def held_changes(config):
    """Whether output 1's time constant is 2.5 and output 2's type "Voltage 10V" (2)."""
    return [config["AnalogTimeConstant"][0] == 2.5, (config["ConverterSettings"] >> 4) & 3 == 2]


def steps(program):
    configuration = os.path.join(program.work, "two-modules.rvc")
    program.cli("read", "-o", configuration)
    before = saved_modules(program, configuration)
    if held_changes(before["3"]["CConfig"]) != [False, False]:
        raise E2EFailure("module 3 holds the new values before they were typed")
    program.start(configuration)

    fire(program.menu_item_in("Configuration", "Analog Outputs..."))
    sheet = program.window(TITLE)
    select_tab(sheet, "Module 3")

    edit = shown_control(sheet, pyatspi.ROLE_TEXT, "Analog Output 1 Time Constant")
    click_focus(edit)
    control_key("a")
    type_text("1")
    program.admit(MANUFACTURER_PASSWORD)
    wait_for('"1" kept after the password', lambda: text_of(edit) == "1")

    click_focus(edit)
    key("End")
    type_text("0")
    program.close_message(TOO_MANY_DIGITS)
    wait_for('the "0" taken back', lambda: text_of(edit) == "1")
    print("e2e: \"10\" refused at the second digit")

    click_focus(edit)
    control_key("a")
    type_text("2.5")
    wait_for('"2.5" in the time constant', lambda: text_of(edit) == "2.5")

    output = shown_control(sheet, pyatspi.ROLE_COMBO_BOX, "Analog Output 2 Output")
    choose(output, "Voltage 10V")
    if text_of(edit) != "2.5":
        raise E2EFailure("the time constant reads %r after it was left" % text_of(edit))
    program.press_until_gone(enabled_button(sheet, "OK"), TITLE)

    program.save(configuration)
    after = saved_modules(program, configuration)
    module3 = after["3"]["CConfig"]
    if held_changes(module3) != [True, True]:
        raise E2EFailure("module 3 in the file: time constants %s, converter settings %s"
                         % (module3["AnalogTimeConstant"], module3["ConverterSettings"]))
    if after["0"] != before["0"]:
        raise E2EFailure("module 0 changed in the file")
    print("e2e: module 3 holds time constant 2.5 and output type 2 in the file")


def main():
    return run_scenario(Program("0@0.22,3@0.22"), steps)


if __name__ == "__main__":
    sys.exit(main())
