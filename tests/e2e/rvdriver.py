"""Drives the RV6200 program through the accessibility bus, as a screen reader user would.

Everything is found by role and accessible name. Every wait is for something the script
expects to see, polled until a generous limit; nothing waits for a fixed time.
"""
import os
import subprocess
import time

import pyatspi
from gi.repository import GLib

LIMIT = 60.0  # seconds; only reached when something is wrong
QUICK_REPLY_MS = 400  # for actions that open a modal dialog: their reply comes when it closes
REPLY_MS = int(LIMIT * 1000)  # every other call: a busy program answers late, a hung one never

pyatspi.setTimeout(REPLY_MS, -1)


class E2EFailure(Exception):
    pass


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
