"""Live measured data on a file of one module of the newest layout.

Start reading process data: the fields named "A", "B", "C" fill with the module's speeds as
numbers, the relays and binary inputs read "Active" or "Inactive" and the direction "Forward".
Stop: every one of them is empty again.
"""
import sys

import pyatspi

from rvdriver import Program, find, fire, run_scenario, text_of, wait_for

SPEEDS = ("A", "B", "C")
STATES = ("Relay 1", "Relay 2", "Binary Input 1", "Binary Input 2")


def field(program, name):
    return wait_for('the field "%s"' % name, lambda: find(program.root, pyatspi.ROLE_TEXT, name))


def is_number(text):
    try:
        float(text)
        return True
    except ValueError:
        return False


def steps(program):
    configuration = program.work + "/one-module.rvc"
    program.cli("read", "-o", configuration)
    program.start(configuration)
    fields = {name: field(program, name) for name in SPEEDS + STATES + ("Direction",)}

    fire(program.menu_item("Start - Read Process Data"))
    for name in SPEEDS:
        wait_for('a speed in "%s"' % name, lambda n=name: is_number(text_of(fields[n])))
    for name in STATES:
        wait_for('a state in "%s"' % name,
                 lambda n=name: text_of(fields[n]) in ("Active", "Inactive"))
    wait_for('"Forward" in "Direction"', lambda: text_of(fields["Direction"]) == "Forward")
    print("e2e: A=%s B=%s C=%s, %s, direction %s" % (
        text_of(fields["A"]), text_of(fields["B"]), text_of(fields["C"]),
        text_of(fields["Relay 1"]), text_of(fields["Direction"])))

    fire(program.menu_item("Stop - Read Process Data"))
    for name, node in fields.items():
        wait_for('"%s" empty after stop' % name, lambda n=node: text_of(n) == "")


def main():
    return run_scenario(Program("0@0.22"), steps)


if __name__ == "__main__":
    sys.exit(main())
