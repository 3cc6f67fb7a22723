"""Configuration Analog Outputs of module 3, typed at the keyboard, on a file of modules 0 and 3.

"10" typed into output 1's time constant: the first keystroke brings the password prompt (the
Manufacturer password admits it), the second is refused with "Max 1 digit may be entered
before the decimal point!" and taken back. Then time constant 2.5 and "Voltage 10V" for
output 2, OK, Save: the file holds 2.5 and output type 2 for module 3, module 0 unchanged.
"""
import os
import sys

import pyatspi

from rvdriver import E2EFailure, Program, act, click, click_focus, control_key, \
    enabled_button, find, find_all, fire, key, select_tab, set_text, shown_control, text_of, \
    type_text, wait_for

TITLE = "Configuration Parameter  < Analog Ouputs >"
MANUFACTURER_PASSWORD = "N0MKGJ"  # the standard Manufacturer code
TOO_MANY_DIGITS = "Max 1 digit may be entered before the decimal point!"


def admit(program, password):
    prompt = program.window("Password Entry")
    field = wait_for("the password field",
                     lambda: find(prompt, pyatspi.ROLE_PASSWORD_TEXT, "Password"))
    set_text(field, password)
    act(enabled_button(prompt, "OK"))
    program.gone("Password Entry")


def close_message(program, text):
    """Closes the message box that shows the text, with its OK button."""
    def box():
        for label in find_all(program.root, pyatspi.ROLE_LABEL, showing=True):
            if text in (label.name or ""):
                window = label
                while window.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                    window = window.parent
                return window
        return None
    window = wait_for('the message "%s"' % text, box)
    title = window.name
    act(enabled_button(window, "OK"))
    program.gone(title)


def choose(program, combo, item):
    """Opens the combo box with a click and picks the item with the keyboard."""
    def opened():
        return find(combo, pyatspi.ROLE_LIST, showing=True)

    click(combo)
    popup = wait_for("the list of the combo box open", opened)
    items = [n.name for n in find_all(popup, pyatspi.ROLE_LIST_ITEM)]
    if item not in items:
        raise E2EFailure('"%s" is not offered, only %s' % (item, items))
    key("Home")
    for _ in range(items.index(item)):
        key("Down")
    key("Return")
    wait_for('"%s" chosen' % item, lambda: combo.name == item)


def saved_modules(program, configuration):
    return program.dump(configuration)["Modules"]


def main():
    program = Program("0@0.22,3@0.22")
    try:
        configuration = os.path.join(program.work, "two-modules.rvc")
        program.cli("read", "-o", configuration)
        before = saved_modules(program, configuration)
        program.start(configuration)

        fire(program.menu_item_in("Configuration", "Analog Outputs..."))
        sheet = program.window(TITLE)
        select_tab(sheet, "Module 3")

        edit = shown_control(sheet, pyatspi.ROLE_TEXT, "Analog Output 1 Time Constant")
        click_focus(edit)
        control_key("a")
        type_text("1")
        admit(program, MANUFACTURER_PASSWORD)
        wait_for('"1" kept after the password', lambda: text_of(edit) == "1")

        click_focus(edit)
        key("End")
        type_text("0")
        close_message(program, TOO_MANY_DIGITS)
        wait_for('the "0" taken back', lambda: text_of(edit) == "1")
        print("e2e: \"10\" refused at the second digit")

        click_focus(edit)
        control_key("a")
        type_text("2.5")
        wait_for('"2.5" in the time constant', lambda: text_of(edit) == "2.5")

        output = shown_control(sheet, pyatspi.ROLE_COMBO_BOX, "Analog Output 2 Output")
        choose(program, output, "Voltage 10V")
        if text_of(edit) != "2.5":
            raise E2EFailure("the time constant reads %r after it was left" % text_of(edit))
        program.press_until_gone(enabled_button(sheet, "OK"), TITLE)

        stamp = os.stat(configuration).st_mtime_ns
        fire(program.menu_item_in("File", "Save"))
        wait_for("the file saved", lambda: os.stat(configuration).st_mtime_ns != stamp)
        after = saved_modules(program, configuration)
        module3 = after["3"]["CConfig"]
        if module3["AnalogTimeConstant"][0] != 2.5 or (module3["ConverterSettings"] >> 4) & 3 != 2:
            raise E2EFailure("module 3 in the file: time constants %s, converter settings %s"
                             % (module3["AnalogTimeConstant"], module3["ConverterSettings"]))
        if after["0"] != before["0"]:
            raise E2EFailure("module 0 changed in the file")
        print("e2e: module 3 holds time constant 2.5 and output type 2 in the file")
        return 0
    except E2EFailure as failure:
        print("e2e: " + str(failure), file=sys.stderr)
        return 1
    finally:
        program.stop()


if __name__ == "__main__":
    sys.exit(main())
