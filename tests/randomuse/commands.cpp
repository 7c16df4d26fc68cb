// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "app/testwindow.h"
#include "appearance/appearancerecord.h"
#include "appearance/settingswindow.h"
#include "testsupport.h"

#include <algorithm>

namespace RandomUse {

namespace {

// Turns a list of number texts into a set, so comparing it with the model's free phrases ignores
// the order of the rows. A text that is not a number counts as 0, and duplicates collapse into
// one.
std::set<int> numbersOf(const StringList &numbers)
{
    std::set<int> all;
    for (const QString &n : numbers.items())
        all.insert(n.toInt());
    return all;
}

// Takes the current row of `shown` and reads the same row of `numbers` to get the phrase number.
// Gives nothing when no row is current (index -1).
std::optional<int> selectedNumber(const StringList &shown, const StringList &numbers)
{
    const int row = shown.currentIndex();
    return row < 0 ? std::nullopt : std::optional(numbers.item(row).toInt());
}

// Finds phrase number `phrase` (1-based) in the list of `side` by its text, not by its position.
// Phrase 0 looks up value(-1), which is an empty text.
int rowOfPhrase(const TestWindow &w, int side, int phrase)
{
    const QStringList &phrases = side == 0 ? w.definition().leftPhrases : w.definition().rightPhrases;
    return TestSupport::rowOf(w.Slowo[side], phrases.value(phrase - 1));
}

// The phrase number of the phrase that sorts first.
int firstInOrder(const QStringList &phrases)
{
    // Case-insensitive collation; for the phrases {"b", "A"} the first in order is "A", so the
    // result is 2.
    Collation collator = TestSupport::bulgarian();
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto first = std::min_element(phrases.begin(), phrases.end(), [&](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    // The +1 turns the index into a 1-based phrase number; an empty list gives end - begin = 0, so
    // the result is 1.
    return int(first - phrases.begin()) + 1;
}

// Counts the actions of all sequences in the process; nothing here resets it.
long actionCount = 0;

} // namespace

long actionsDone()
{
    return actionCount;
}

void check(const Model &m, Driver &d)
{
    const TestWindow &w = d.testWindow();
    // An empty text means that every invariant of the window holds.
    const QString broken = TestSupport::brokenInvariant(w);
    RC_ASSERT(broken.toStdString() == std::string());
    RC_ASSERT(numbersOf(w.dum_N[0]) == m.freeLeft);
    RC_ASSERT(numbersOf(w.dum_N[1]) == m.freeRight);
    // Answers are compared row by row. Answer list 2 and the number lists dum_N[2] and dum_N[3]
    // must agree with model pair a. The shown text is the left phrase, a space, then the right
    // phrase; leftPhrase takes a 0-based index, hence l - 1.
    RC_ASSERT(w.Slowo[2].count() == m.answers.size());
    for (int a = 0; a < m.answers.size(); ++a) {
        const auto [l, r] = m.answers[a];
        RC_ASSERT(w.dum_N[2].item(a) == QString::number(l));
        RC_ASSERT(w.dum_N[3].item(a) == QString::number(r));
        RC_ASSERT(w.Slowo[2].item(a) == w.definition().leftPhrase(l - 1) + u' ' + w.definition().rightPhrase(r - 1));
    }
    RC_ASSERT(selectedNumber(w.Slowo[0], w.dum_N[0]) == m.selectedLeft);
    RC_ASSERT(selectedNumber(w.Slowo[1], w.dum_N[1]) == m.selectedRight);
    RC_ASSERT(w.Slowo[2].currentIndex() == m.selectedAnswer);
    RC_ASSERT(w.Uprawl[0].isEnabled() == m.recordEnabled);
    RC_ASSERT(w.Uprawl[1].isEnabled() == m.withdrawEnabled);
    RC_ASSERT(w.Uprawl[2].isEnabled() == m.evaluateEnabled);
    RC_ASSERT(w.Uprawl[3].isEnabled() == m.explainEnabled);
    RC_ASSERT(w.Ndapis.text() == m.counter);
    RC_ASSERT(w.Prowerka[1].text() == m.verdict);
    RC_ASSERT(w.Prowerka[1].isVisible() == m.marked);
    // The model sets correct only in evaluate, so Correct_Count is compared only once the answers
    // are marked.
    if (m.marked)
        RC_ASSERT(int(w.Correct_Count) == m.correct);
    // The picture window must be hidden after every action, thumbnail clicks included.
    RC_ASSERT(!w.Vomar_Graphika.window.isVisible());

    const SettingsWindow *settings = d.settings();
    RC_ASSERT((settings != nullptr) == m.settingsOpen);
    if (settings)
        RC_ASSERT(settings->selectedTarget() == m.target);
    // The appearance record keeps its fixed item count, and item 0 keeps its default value.
    RC_ASSERT(w.Cweta.count() == AppearanceRecord::itemCount);
    RC_ASSERT(w.Cweta.item(0) == TestWindow::defaultAppearance().at(0));
    // Only after the settings window has been opened at least once must each target's red, green
    // and blue items match the split of that target's colour item.
    if (m.settingsOpened)
        for (int k = 0; k < AppearanceRecord::targetCount; ++k) {
            const Colours::Components c = Colours::split(AppearanceRecord::colourAt(w.Cweta, AppearanceRecord::colourItem(k)));
            RC_ASSERT(w.Cweta.item(AppearanceRecord::componentItem(k, 0)) == QString::number(c.red));
            RC_ASSERT(w.Cweta.item(AppearanceRecord::componentItem(k, 1)) == QString::number(c.green));
            RC_ASSERT(w.Cweta.item(AppearanceRecord::componentItem(k, 2)) == QString::number(c.blue));
        }
}

// Used after Save. The window background takes colour item 0. The three phrase lists and
// Prowerka[0] take colour item 1 as background, colour item 2 as foreground, and the recorded font
// name.
void checkApplied(Driver &d)
{
    const TestWindow &w = d.testWindow();
    using AppearanceRecord::colourAt;
    using AppearanceRecord::colourItem;
    RC_ASSERT(w.window.background() == std::optional(colourAt(w.Cweta, colourItem(0))));
    for (const Control *field : {static_cast<const Control *>(&w.Slowo[0]), static_cast<const Control *>(&w.Slowo[1]),
                                 static_cast<const Control *>(&w.Slowo[2]), &w.Prowerka[0]}) {
        RC_ASSERT(field->background() == std::optional(colourAt(w.Cweta, colourItem(1))));
        RC_ASSERT(field->foreground() == std::optional(colourAt(w.Cweta, colourItem(2))));
        RC_ASSERT(field->fontName() == std::optional(w.Cweta.item(AppearanceRecord::fontNameItem)));
    }
}

namespace {

// Every action ends here: counted, then checked against the model.
void afterAction(const Model &expected, Driver &d)
{
    // Counting happens before checking, so an action that fails is included in the count.
    ++actionCount;
    check(expected, d);
}

} // namespace

void SelectPhrase::run(const Model &m, Driver &d) const
{
    // The phrase was drawn from the model's free set, and it must still be shown in its list;
    // otherwise the sequence fails.
    const int row = rowOfPhrase(d.testWindow(), side, phrase);
    RC_ASSERT(row >= 0);
    d.selectRow(side, row);
    afterAction(nextState(m), d);
}

void SelectAnswer::run(const Model &m, Driver &d) const
{
    d.selectRow(2, index);
    afterAction(nextState(m), d);
}

// A press of a disabled button changes nothing in the model. run still sends that press to the
// driver, so the program must ignore it too.
void PressButton::apply(Model &m) const
{
    const std::array enabled = {m.recordEnabled, m.withdrawEnabled, m.evaluateEnabled, m.explainEnabled};
    if (enabled[std::size_t(button)])
        m.press(button);
}

void PressButton::run(const Model &m, Driver &d) const
{
    // The expected model is computed from the state before the press.
    const Model next = nextState(m);
    const QString markBefore = d.testWindow().Ndapis.text();
    d.pressButton(button);
    afterAction(next, d);
    // m is the state before the press. Once the answers are marked, no button may change the
    // counter text again.
    if (m.marked)
        RC_ASSERT(d.testWindow().Ndapis.text() == markBefore);
}

void ClickThumbnail::run(const Model &m, Driver &d) const
{
    d.clickThumbnail();
    afterAction(nextState(m), d);
}

// A second open while the window is already open changes nothing. Every real opening resets the
// target to option 0, and settingsOpened stays true from then on.
void ChooseColor::apply(Model &m) const
{
    if (m.settingsOpen)
        return;
    m.settingsOpen = m.settingsOpened = true;
    m.target = 0;
}

void ChooseColor::run(const Model &m, Driver &d) const
{
    d.chooseColor();
    afterAction(nextState(m), d);
}

void ChooseOption::run(const Model &m, Driver &d) const
{
    d.chooseOption(option);
    afterAction(nextState(m), d);
}

void MoveSlider::run(const Model &m, Driver &d) const
{
    d.moveSlider(slider, position);
    // The widget driver reaches the position with key presses, so this checks that the slider
    // lands on the position exactly.
    RC_ASSERT(d.settings()->Slider1[slider].position() == position);
    afterAction(nextState(m), d);
}

void ChooseSize::run(const Model &m, Driver &d) const
{
    d.chooseSize(row);
    // The size list must show the chosen row as current, whichever driver set it.
    RC_ASSERT(d.settings()->List_font[1].currentIndex() == row);
    afterAction(nextState(m), d);
}

void Save::run(const Model &m, Driver &d) const
{
    d.save();
    // The appearance is checked right after the record is written, before the model comparison.
    checkApplied(d);
    afterAction(nextState(m), d);
}

void Cancel::run(const Model &m, Driver &d) const
{
    d.cancel();
    afterAction(nextState(m), d);
}

void CloseSettings::run(const Model &m, Driver &d) const
{
    d.closeSettings();
    afterAction(nextState(m), d);
}

bool playRandomUse(const std::function<std::unique_ptr<Driver>()> &makeDriver,
                   const std::function<void()> &afterSequence)
{
    return rc::check("random use keeps the program and its model in step", [&] {
        const std::unique_ptr<Driver> driver = makeDriver();
        const TestDefinition &test = driver->testWindow().definition();
        // started() leaves both selections empty. The program starts with the first phrase in
        // collation order selected in each list, so the model is given those selections here.
        Model initial = Model::started(test.leftCount(), test.rightCount());
        initial.selectedLeft = firstInOrder(test.leftPhrases);
        initial.selectedRight = firstInOrder(test.rightPhrases);
        check(initial, *driver);
        // SelectPhrase and PressButton are each listed three times, so they are drawn more often
        // than the other commands. Each command draws its own arguments from the current model
        // when it is built.
        rc::state::check(initial, *driver,
                         rc::state::gen::execOneOfWithArgs<SelectPhrase, SelectPhrase, SelectPhrase, SelectAnswer,
                                                           PressButton, PressButton, PressButton, ClickThumbnail,
                                                           ChooseColor, ChooseOption, MoveSlider, ChooseSize, Save,
                                                           Cancel, CloseSettings>());
        // The hook runs while the driver is still alive; the driver is destroyed only at the end
        // of the lambda.
        if (afterSequence)
            afterSequence();
    });
}

} // namespace RandomUse
