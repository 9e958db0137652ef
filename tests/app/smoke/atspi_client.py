# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the running program as a screen reader user does, through AT-SPI
alone: fields found by their spoken names, values typed through the
EditableText interface, options and buttons pressed by their actions, the
result and its whole value read back, also once typed over, About and Help
opened from the menu and closed, and an error box's message read.
Usage: atspi_client.py PID CAPTION"""

import sys

import pyatspi

from accessible_tree import act, application, find, gone, one, text, wait_for, window


def check(what, actual, expected):
    if actual != expected:
        raise AssertionError("%s: %r, expected %r" % (what, actual, expected))
    print("ok: %s: %r" % (what, actual))


def type_into(form, name, value):
    field = one(form, pyatspi.ROLE_TEXT, name)
    field.queryEditableText().setTextContents(value)
    check("typed into %r" % name, text(field), value)


def calculate(form, formula, values, result_name):
    """Chooses the formula, types the values and presses "Расчитать"; the
    result field as it stands then."""
    option = one(form, pyatspi.ROLE_RADIO_BUTTON, formula)
    act(option, "Toggle", "Press", "toggle", "press", "click")
    wait_for("%r checked" % formula, lambda: option.getState().contains(pyatspi.STATE_CHECKED))
    for name, value in values:
        type_into(form, name, value)
    act(one(form, pyatspi.ROLE_PUSH_BUTTON, "Расчитать"), "Press", "press", "click", wait=False)
    return one(form, pyatspi.ROLE_TEXT, result_name)


def open_from_menu(app, form, item, caption):
    menu = one(form, pyatspi.ROLE_MENU_ITEM, "Меню")
    entry = [a for a in find(menu, pyatspi.ROLE_MENU_ITEM, item, only_showing=False)]
    if len(entry) != 1:
        raise AssertionError("the menu has %d items %r" % (len(entry), item))
    act(entry[0], "Press", "press", "click", wait=False)
    opened = window(app, caption)
    print("ok: %r opens %r" % (item, caption))
    return opened


def close(app, opened, caption, button):
    act(one(opened, pyatspi.ROLE_PUSH_BUTTON, button), "Press", "press", "click")
    gone(app, caption)
    print("ok: %r closes by %r" % (caption, button))


def main():
    pid, caption = int(sys.argv[1]), sys.argv[2]
    app = application(pid)
    form = window(app, caption)

    # The first tab: I = U/R, a result longer than its field.
    result = calculate(form, "I = U/R", [("Напряжение U, вольт", "230"), ("Сопротивление R, ом", "47")],
                       "Сила тока I, ампер")
    wait_for("a result", lambda: text(result) != "")
    check("the result of 230 V over 47 Ом", text(result), "4.8936170212766")
    check("its whole value as the description", result.description, "4.8936170212766")
    # Typed over, the description tells what the field holds now; nothing
    # where the field shows all of it.
    type_into(form, "Сила тока I, ампер", "4.89361702127660999")
    check("the description after typing", result.description, "4.89361702127660999")
    type_into(form, "Сила тока I, ампер", "4.89")
    check("the description of a text shown whole", result.description, "")

    # Another tab, chosen by its page tab.
    act(one(form, pyatspi.ROLE_PAGE_TAB, "Мощность"), "Press", "press", "click", "switch")
    result = calculate(form, "P = RI²", [("Сопротивление R, ом", "4"), ("Сила тока I, ампер", "0.5")],
                       "Мощность P, ватт")
    wait_for("the power", lambda: text(result) == "1")
    check("the power of 0.5 A through 4 Ом", text(result), "1")
    check("no description beside a result shown whole", result.description, "")
    # The superscript of "P = RI²" is no second text on the screen reader's way.
    spoken = [a.name for a in find(form, pyatspi.ROLE_LABEL)]
    check("a label reading \"2\" on the page", "2" in spoken, False)

    about = open_from_menu(app, form, "О программе", "О программе")
    close(app, about, "О программе", "Закрыть")
    help_window = open_from_menu(app, form, "Справка", "Справка")
    close(app, help_window, "Справка", "Закрыть")

    # The first tab again: U over no resistance is an error box.
    act(one(form, pyatspi.ROLE_PAGE_TAB, "Сила тока"), "Press", "press", "click", "switch")
    calculate(form, "I = U/R", [("Напряжение U, вольт", "5"), ("Сопротивление R, ом", "0")],
              "Сила тока I, ампер")
    box = window(app, "Вентар")
    # Its message is a text of its own drawing, named by what it says.
    messages = [a for a in find(box, pyatspi.ROLE_FILLER) if a.name]
    check("the error box's messages", [a.name for a in messages], ["Floating point division by zero."])
    ok = [a for a in find(box, pyatspi.ROLE_PUSH_BUTTON)]
    if len(ok) != 1:
        raise AssertionError("the error box has %d buttons" % len(ok))
    act(ok[0], "Press", "press", "click")
    gone(app, "Вентар")
    print("ok: the error box closes by its button")


if __name__ == "__main__":
    main()
