"""Drives the RV6200 program through the accessibility bus, as a screen reader user would.

Everything is found by role and accessible name. Every wait is for something the script
expects to see, polled until a generous limit; nothing waits for a fixed time.
"""
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

LIMIT = 60.0  # seconds; only reached when something is wrong
QUICK_REPLY_MS = 400  # for actions that open a modal dialog: their reply comes when it closes
REPLY_MS = int(LIMIT * 1000)  # every other call: a busy program answers late, a hung one never

pyatspi.setTimeout(REPLY_MS, -1)


class E2EFailure(Exception):
    pass


def run_scenario(program, steps):
    """Runs steps(program): a failure is reported and gives exit status 1, and whatever
    happens the program and the simulator end."""
    try:
        steps(program)
        return 0
    except E2EFailure as failure:
        print("e2e: " + str(failure), file=sys.stderr)
        return 1
    finally:
        program.stop()


def wait_for(what, probe, limit=LIMIT):
    deadline = time.monotonic() + limit
    while True:
        try:
            found = probe()
        except (GLib.GError, LookupError, RuntimeError):
            found = None  # the tree changed under us; look again
        if found:
            return found
        if time.monotonic() > deadline:
            raise E2EFailure("waited in vain for " + what)
        time.sleep(0.05)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except GLib.GError:
        return []


def walk(node):
    stack = [node]
    while stack:
        n = stack.pop()
        if n is None:
            continue
        yield n
        stack.extend(reversed(children(n)))


def has_state(node, state):
    return node.getState().contains(state)


def find_all(root, role=None, name=None, showing=None):
    found = []
    for n in walk(root):
        try:
            if role is not None and n.getRole() != role:
                continue
            if name is not None and n.name != name:
                continue
            if showing is not None and has_state(n, pyatspi.STATE_SHOWING) != showing:
                continue
        except GLib.GError:
            continue
        found.append(n)
    return found


def find(root, role=None, name=None, showing=None):
    nodes = find_all(root, role, name, showing)
    return nodes[0] if nodes else None


def action_index(node, wanted):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    for candidate in wanted:
        if candidate in names:
            return actions, names.index(candidate)
    raise E2EFailure("%s offers no %s, only %s" % (node.name, wanted, names))


def act(node, *wanted):
    """Runs the first of the named actions and waits for its reply."""
    actions, index = action_index(node, wanted or ("press", "Press", "click"))
    actions.doAction(index)


def fire(node, *wanted):
    """Runs an action that opens a modal dialog and goes on without its reply."""
    actions, index = action_index(node, wanted or ("press", "Press", "click"))
    pyatspi.setTimeout(QUICK_REPLY_MS, -1)
    try:
        actions.doAction(index)
    except GLib.GError:
        pass  # the reply comes when the dialog closes
    finally:
        pyatspi.setTimeout(REPLY_MS, -1)


def set_text(node, text):
    node.queryEditableText().setTextContents(text)


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


class Program:
    """The simulator on a pseudo-terminal and the program on a private settings folder."""

    def __init__(self, modules, settings=""):
        """settings: further sections of the program's settings file, as its text."""
        self.bin = os.environ["RV_BIN"]
        self.work = os.environ["RV_WORK"]
        os.makedirs(self.work, exist_ok=True)
        self.processes = []
        self.sim = self._start([os.path.join(self.bin, "rv6200-sim"), "--modules", modules],
                               stdout=subprocess.PIPE, text=True)
        self.device = self.sim.stdout.readline().strip()
        if not self.device:
            raise E2EFailure("the simulator gave no device")
        config = os.path.join(os.environ["XDG_CONFIG_HOME"], "Morvel", "RV6200.conf")
        with open(config, "w") as f:
            f.write("[Settings]\nCommPort=1\n\n[Ports]\nCOM1=%s\n\n%s" % (self.device, settings))
        self.app = None
        self.root = None

    def _start(self, argv, **kw):
        p = subprocess.Popen(argv, **kw)
        self.processes.append(p)
        return p

    def cli(self, *args):
        subprocess.run([os.path.join(self.bin, "rv6200-cli"), "--device", self.device, *args],
                       check=True, timeout=LIMIT, stdout=subprocess.DEVNULL)

    def start(self, *args):
        self.app = self._start([os.path.join(self.bin, "rv6200"), *args])
        desktop = pyatspi.Registry.getDesktop(0)

        def application():
            for a in children(desktop):
                if a is not None and a.get_process_id() == self.app.pid:
                    return a
            return None

        self.root = wait_for("the program on the accessibility bus", application)
        # States and children are read afresh: a cached tree misses windows that went.
        try:
            self.root.setCacheMask(pyatspi.cache.NONE)
        except (AttributeError, GLib.GError):
            pass
        wait_for("the main window", lambda: find(self.root, pyatspi.ROLE_FRAME))
        return self.root

    def window(self, title):
        return wait_for('the window "%s"' % title,
                        lambda: find(self.root, name=title, showing=True))

    def gone(self, title):
        def closed():
            self.root.clearCache()
            return find(self.root, name=title, showing=True) is None
        wait_for('the window "%s" to close' % title, closed)

    def press_until_gone(self, button, title):
        """Presses the button until its window has closed. A press lands a moment after the
        action returns, and a sheet that is still busy ignores it, so it may take another."""
        def closed():
            self.root.clearCache()
            return find(self.root, name=title, showing=True) is None

        deadline = time.monotonic() + LIMIT
        while not closed():
            if time.monotonic() > deadline:
                raise E2EFailure('pressed in vain: "%s" stays open' % title)
            try:
                if has_state(button, pyatspi.STATE_ENABLED):
                    act(button)
            except GLib.GError:
                pass  # the window went meanwhile
            try:
                wait_for('"%s" to close' % title, closed, limit=2.0)
            except E2EFailure:
                pass

    def menu_item(self, text):
        return wait_for('the menu item "%s"' % text,
                        lambda: find(self.root, pyatspi.ROLE_MENU_ITEM, text))

    def menu_item_in(self, menu, text):
        """The item of one menu, where another menu has an item of the same text."""
        def item():
            bar = find(self.root, pyatspi.ROLE_MENU_BAR)
            top = next((n for n in children(bar) if n is not None and n.name == menu), None)
            return find(top, pyatspi.ROLE_MENU_ITEM, text) if top else None
        return wait_for('the menu item "%s" of "%s"' % (text, menu), item)

    def save(self, configuration):
        """File "Save" of the open configuration, waited for on the file itself."""
        stamp = os.stat(configuration).st_mtime_ns
        fire(self.menu_item_in("File", "Save"))
        wait_for("the file saved", lambda: os.stat(configuration).st_mtime_ns != stamp)

    def dump(self, configuration):
        """The configuration file as the command-line program reads it (a dict)."""
        out = subprocess.run([os.path.join(self.bin, "rv6200-cli"), "dump", "--json",
                              configuration], check=True, timeout=LIMIT, capture_output=True,
                             text=True).stdout
        return json.loads(out)

    def end_program(self):
        """Ends the program and leaves the simulator running, free for cli()."""
        if self.app is not None and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(timeout=LIMIT)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()

    def admit(self, password):
        """Answers the "Password Entry" prompt that a guarded change brings."""
        prompt = self.window("Password Entry")
        field = wait_for("the password field",
                         lambda: find(prompt, pyatspi.ROLE_PASSWORD_TEXT, "Password"))
        set_text(field, password)
        act(enabled_button(prompt, "OK"))
        self.gone("Password Entry")

    def message(self, text):
        """The message box showing the text, or None."""
        self.root.clearCache()
        for label in find_all(self.root, pyatspi.ROLE_LABEL, showing=True):
            if text in (label.name or ""):
                window = label
                while window is not None and window.getRole() not in (pyatspi.ROLE_DIALOG,
                                                                      pyatspi.ROLE_ALERT):
                    window = window.parent
                return window
        return None

    def close_message(self, text, box=None):
        """Closes the message box that shows the text, with its OK button."""
        box = box or wait_for('the message "%s"' % text, lambda: self.message(text))
        act(enabled_button(box, "OK"))
        wait_for('the message "%s" to close' % text, lambda: self.message(text) is None)

    def stop(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
        for p in reversed(self.processes):
            try:
                p.wait(timeout=LIMIT)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


# Typing and clicking: the X server's own input, as a person at the keyboard gives it.

KEYSYMS = {"Home": 0xFF50, "End": 0xFF57, "Return": 0xFF0D, "Escape": 0xFF1B, "Tab": 0xFF09,
           "BackSpace": 0xFF08, "Up": 0xFF52, "Down": 0xFF54}
CONTROL_MASK = 1 << 2


def key(name):
    """Presses and releases one key, by its X name ("End") or as the character it types."""
    keysym = KEYSYMS[name] if name in KEYSYMS else ord(name)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def type_text(text):
    for ch in text:
        key(ch)


def control_key(name):
    """The key with Control held, e.g. control_key("a") to select a field's whole text."""
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_LOCKMODIFIERS)
    try:
        key(name)
    finally:
        pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_UNLOCKMODIFIERS)


def click(node):
    """A left click at the centre of the control."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b1c")


def click_focus(node):
    """Gives the control the keyboard focus with a click: without a window manager a window
    ignores a request for the focus, but the keys go to the window under the pointer."""
    click(node)
    wait_for('the focus in "%s"' % node.name, lambda: has_state(node, pyatspi.STATE_FOCUSED))


def enabled(node):
    return has_state(node, pyatspi.STATE_ENABLED) or has_state(node, pyatspi.STATE_SENSITIVE)


def announced_as(node):
    """The names a screen reader gives the control: its own, its label's, and its label's
    qualified by the group it is in. Qt names a combo box on Linux by its current item and
    leaves the label to the labelled-by relation."""
    names = {node.name}
    labels = []
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    except GLib.GError:
        pass
    group = node.parent
    while group is not None and group.getRole() != pyatspi.ROLE_PANEL:
        group = group.parent
    for label in labels:
        names.add(label)
        if group is not None and group.name:
            names.add(group.name + " " + label)
    return names


def shown_control(window, role, name):
    """The control of that role announced by that name, on the page shown and enabled."""
    return wait_for('"%s" shown and enabled' % name,
                    lambda: next((n for n in find_all(window, role, showing=True)
                                  if enabled(n) and name in announced_as(n)), None))


def enabled_button(window, name):
    return wait_for('"%s" enabled' % name,
                    lambda: (lambda b: b if b and enabled(b) else None)(
                        find(window, pyatspi.ROLE_PUSH_BUTTON, name, showing=True)))


def select_tab(window, name):
    """Makes the tab current; while a sheet is busy its tabs take no clicks."""
    tab = wait_for('the tab "%s" enabled' % name,
                   lambda: (lambda t: t if t and enabled(t) else None)(
                       find(window, pyatspi.ROLE_PAGE_TAB, name)))
    if not (has_state(tab, pyatspi.STATE_SELECTED) or has_state(tab, pyatspi.STATE_FOCUSED)):
        act(tab, "press", "Press", "click", "switch", "Switch")
    # Qt marks the current tab of a tab bar as its focused one.
    wait_for('the tab "%s" current' % name, lambda: has_state(tab, pyatspi.STATE_SELECTED)
             or has_state(tab, pyatspi.STATE_FOCUSED))
    return tab


def choose(combo, item):
    """Opens the combo box with a click and picks the item with the keyboard."""
    click(combo)
    popup = wait_for("the list of the combo box open",
                     lambda: find(combo, pyatspi.ROLE_LIST, showing=True))
    items = [n.name for n in find_all(popup, pyatspi.ROLE_LIST_ITEM)]
    if item not in items:
        raise E2EFailure('"%s" is not offered, only %s' % (item, items))
    key("Home")
    for _ in range(items.index(item)):
        key("Down")
    key("Return")
    wait_for('"%s" chosen' % item, lambda: combo.name == item)
