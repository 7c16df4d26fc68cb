// SPDX-License-Identifier: GPL-3.0-or-later
#include "model.h"

#include <cmath>

// Every phrase starts free. With no answers, evaluateRule holds only when right is 0, because 0 >=
// 3 * right.
Model Model::started(int left, int right)
{
    Model m;
    m.left = left;
    m.right = right;
    for (int k = 1; k <= left; ++k)
        m.freeLeft.insert(k);
    for (int k = 1; k <= right; ++k)
        m.freeRight.insert(k);
    m.counter = QStringLiteral("Оставащи:");
    m.evaluateEnabled = m.evaluateRule();
    return m;
}

// Selecting the current answer again keeps the verdict. Index -1 clears the selection but leaves
// the last verdict text. The verdict is ДА when both numbers of the pair are equal.
void Model::selectAnswer(int index)
{
    if (index == selectedAnswer)
        return;
    selectedAnswer = index;
    if (index >= 0)
        verdict = answers[index].first == answers[index].second ? QStringLiteral("ДА") : QStringLiteral("НЕ");
}

// Needs both sides selected. For example, with freeLeft {1,2,3} and freeRight {1,2}, recording
// (1,1) leaves {2,3} and {2}, so the counter shows the smaller count, 1.
void Model::record()
{
    if (!selectedLeft || !selectedRight)
        return;
    answers << qMakePair(*selectedLeft, *selectedRight);
    freeLeft.erase(*selectedLeft);
    freeRight.erase(*selectedRight);
    selectedLeft.reset();
    selectedRight.reset();
    counter = QStringLiteral("Остават: ") + QString::number(qMin(freeLeft.size(), freeRight.size()));
}

// After removal, the answer that moved into row a is selected, or else the new last row.
// selectedAnswer is reset first so that selectAnswer always updates the verdict.
void Model::withdraw()
{
    const int a = selectedAnswer;
    if (a < 0)
        return;
    freeLeft.insert(answers[a].first);
    freeRight.insert(answers[a].second);
    answers.removeAt(a);
    selectedAnswer = -1;
    if (answers.size() > a)
        selectAnswer(a);
    counter = QStringLiteral("Остават: ") + QString::number(qMin(freeLeft.size(), freeRight.size()));
    if (selectedAnswer < 0 && !answers.isEmpty())
        selectAnswer(int(answers.size()) - 1);
}

void Model::evaluate()
{
    correct = 0;
    for (const auto &[l, r] : answers)
        correct += l == r && l <= pairCount();
    // Only pairs with l == r inside pairCount count as correct; for example, 2 correct of 3 pairs
    // gives 66.67, shown as 67%.
    const double mark = std::nearbyint(100.0 * correct / pairCount());
    counter = QStringLiteral("Верни: ") + QString::number(int(mark)) + QStringLiteral("%");
    marked = true;
    recordEnabled = withdrawEnabled = false;
    // Marking judges the first answer even when it was selected already.
    selectedAnswer = -1;
    selectAnswer(0);
}

void Model::press(int button)
{
    // The rule is applied to the state before the press, and the cases below may then override it.
    evaluateEnabled = evaluateRule();
    switch (button) {
    case 0:
        record();
        break;
    case 1:
        withdraw();
        break;
    case 2:
        if (answers.isEmpty())
            return;
        evaluate();
        explainEnabled = true;
        evaluateEnabled = false;
        break;
    // Button 3 records while recording is on. Otherwise it only disables evaluate, and only when
    // an answer is selected.
    case 3:
        if (recordEnabled) {
            if (!selectedLeft || !selectedRight)
                return;
            record();
            explainEnabled = false;
        } else if (selectedAnswer >= 0) {
            evaluateEnabled = false;
        }
        break;
    default:
        break;
    }
}
