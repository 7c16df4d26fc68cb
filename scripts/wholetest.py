# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole test by mouse, as a pupil takes it, on whatever shows the program:
a desktop's windows (scripts/drive-program) or a page in a browser
(scripts/web/drive-page).

A window here is anything with these: `picture()` (its client area, the
menu bar at the top), `menu_height`, `height`, `click(point, settle)` and
`pixel(point)` at points of the client area below the menu bar,
`click_menu(index)`, `save(path)`. A desktop is anything with
`settings_window()`, the settings window once "Color" has opened it, and
`closed(window)`.
"""
import json
import sys
import time

from PIL import Image

# Places in the windows' client areas below their menu bars, in pixels of a
# 96-dpi screen (the layouts' twips divided by 15).
LEFT_FIRST_ROW = (60, 42)
RIGHT_FIRST_ROW = (300, 42)
FIRST_ANSWER = (120, 186)
SECOND_ANSWER = (120, 205)
IZBRAH = (120, 292)
OCENI = (600, 292)
OBJASNI = (688, 15)
# Inside the verdict box, clear of its text.
VERDICT = (700, 212)
RED_SLIDER = (200, 114)
PREVIEW = (180, 40)
# The mark (Ndapis) and the explanation (Prowerka(0)): left, top, right, bottom.
MARK = (296, 0, 393, 25)
EXPLANATION = (120, 312, 729, 449)

GREEN, RED, WHITE = (0, 255, 0), (255, 0, 0), (255, 255, 255)


# The windows' titles, as the program sets them (content/biologytest.cpp,
# appearance/settingswindow.cpp).
TEST_TITLE = "www.vomar.example Vomar по Биология - видове болести"
SETTINGS_TITLE = "Формиране на цвят/избор на шрифт"


class Failure(Exception):
    pass


def fail(tool, message):
    """Ends the driver `tool`, saying what went wrong."""
    print(f"{tool}: {message}", file=sys.stderr)
    sys.exit(1)


def wait_until(condition, what, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.2)
    raise Failure(what)


def menu_height(picture):
    """Where the menu bar ends and the window's own background begins, the
    colour of its bottom left corner."""
    background = picture.getpixel((2, picture.height - 3))
    for y in range(picture.height):
        if picture.getpixel((2, y)) == background:
            return y
    raise Failure("the window shows no menu bar above its background")


def menu_entries(picture, height):
    """The middles of the menu's captions: runs of dark pixels along the
    middle of the bar."""
    middle = height // 2
    dark = [x for x in range(picture.width)
            if any(sum(picture.getpixel((x, y))) < 300 for y in range(middle - 3, middle + 4))]
    entries, start, last = [], None, None
    for x in dark:
        if start is None or x - last > 8:
            if start is not None:
                entries.append((start + last) // 2)
            start = x
        last = x
    if start is not None:
        entries.append((start + last) // 2)
    return entries


def menu_entry(picture, height, index):
    """The middle of the menu's caption `index`, counted from 0."""
    entries = menu_entries(picture, height)
    if len(entries) <= index:
        raise Failure(f"the menu bar shows {len(entries)} entries, not {index + 1}")
    return entries[index]


def below_menu(window, box):
    """The part of the window's picture in the box, given below the menu bar."""
    left, top, right, bottom = box
    return window.picture().crop((left, window.menu_height + top, right, window.menu_height + bottom))


def save_seen(seen, folder):
    """Keeps what take_the_test returned in the folder, for load_seen."""
    seen["mark"].save(folder / "mark.png")
    seen["explanation"].save(folder / "explanation.png")
    (folder / "seen.json").write_text(json.dumps({"verdicts": seen["verdicts"]}))


def load_seen(folder):
    return {"window": Image.open(folder / "test-window.png").convert("RGB"),
            "mark": Image.open(folder / "mark.png").convert("RGB"),
            "explanation": Image.open(folder / "explanation.png").convert("RGB"),
            "verdicts": [tuple(verdict) for verdict in json.loads((folder / "seen.json").read_text())["verdicts"]]}


def take_the_test(test, desktop, shots=None):
    """Records all 32 pairs with "Избрах" (the first phrase of each list each
    time), marks the test with "Оцени", reads the verdict of the first and
    the second answer, asks "Обясни", opens "Color", moves the red slider
    and applies the colour with "Запис". Returns what the pupil was shown
    on the way, to compare with another run: the mark, the two verdicts'
    colours, the explanation."""
    seen = {}
    for _ in range(32):
        test.click(LEFT_FIRST_ROW)
        test.click(RIGHT_FIRST_ROW)
        test.click(IZBRAH)
    # Every pair recorded: both phrase lists are empty, so their first
    # rows show the lists' own background.
    for row in (LEFT_FIRST_ROW, RIGHT_FIRST_ROW):
        if test.pixel(row) != WHITE:
            raise Failure(f"a phrase list still shows a phrase after 32 pairs: {test.pixel(row)} at {row}")
    before = test.picture()
    test.click(OCENI, settle=1)
    if test.picture() == before:
        raise Failure("\"Оцени\" changed nothing on the screen")
    seen["mark"] = below_menu(test, MARK)
    # Marking selects the first answer and shows its verdict.
    seen["verdicts"] = [test.pixel(VERDICT)]
    test.click(SECOND_ANSWER)
    seen["verdicts"].append(test.pixel(VERDICT))
    for verdict in seen["verdicts"]:
        if verdict not in (GREEN, RED):
            raise Failure(f"the verdict shows {verdict}, neither green nor red")
    before = below_menu(test, EXPLANATION)
    test.click(OBJASNI, settle=0.5)
    seen["explanation"] = below_menu(test, EXPLANATION)
    if seen["explanation"] == before:
        raise Failure("\"Обясни\" changed nothing in the explanation")

    test.click_menu(1)
    settings = desktop.settings_window()
    chosen = settings.pixel(PREVIEW)
    settings.click(RED_SLIDER, settle=0.5)
    wait_until(lambda: settings.pixel(PREVIEW) != chosen, "the red slider did not change the colour")
    chosen = settings.pixel(PREVIEW)
    if shots:
        # The screen where the test window is, the settings window over it.
        test.save(shots / "settings-window.png")
    settings.click_menu(0)
    if not desktop.closed(settings):
        raise Failure("\"Запис\" did not close the settings window")
    corner = (2, test.height - test.menu_height - 3)
    wait_until(lambda: test.pixel(corner) == chosen,
               f"the test window's background is {test.pixel(corner)}, not the chosen {chosen}")
    if shots:
        test.save(shots / "test-window-marked.png")
    return seen
