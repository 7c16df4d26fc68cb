// SPDX-License-Identifier: GPL-3.0-or-later
// Recording and withdrawing answers, and the command buttons that lead there.

#include "app/testwindow.h"
#include "base/fault.h"

using namespace Qt::StringLiterals;

namespace {


// The data position of a phrase number: its first place in the key's
// column, whose first run holds the number of each data position; -1 when
// the key lacks it.
qsizetype positionOfNumber(const StringList &key, const QString &number)
{
    return key.items().indexOf(number);
}

QString phraseOfNumber(const StringList &key, const QStringList &phrases, const QString &number)
{
    const qsizetype position = positionOfNumber(key, number);
    if (position < 0)
        throw ProgramFault(u"Фраза номер %1 липсва в ключа."_s.arg(number));
    return phrases.value(position);
}

} // namespace

void TestWindow::pressButton(qint16 index)
{
    if (index >= 0 && index < qint16(Uprawl.size()) && Uprawl[index].isEnabled())
        Uprawl_Click(index);
}

void TestWindow::Uprawl_Click(qint16 index)
{
    // "Оцени" follows the state before this click's own action.
    Update_Evaluate_Button();
    switch (index) {
    case Record:
        Record_Pair();
        break;
    case Withdraw:
        Withdraw_Pair();
        break;
    case Evaluate:
        if (Slowo[2].count() == 0)
            return;
        Evaluate_Test();
        Uprawl[Explain].setEnabled(true);
        Uprawl[Evaluate].setEnabled(false);
        break;
    case Explain:
        if (Uprawl[Record].isEnabled()) {
            if (Slowo[0].currentIndex() < 0 || Slowo[1].currentIndex() < 0)
                return;
            Explain_Selection();
            Uprawl[Explain].setEnabled(false);
        } else {
            if (Slowo[2].currentIndex() < 0)
                return;
            Explain_Answer();
            Uprawl[Evaluate].setEnabled(false);
        }
        break;
    default:
        break;
    }
}

void TestWindow::Record_Pair()
{
    const int li = Slowo[0].currentIndex();
    const int ri = Slowo[1].currentIndex();
    if (li < 0 || ri < 0)
        return;
    Slowo[2].append(Slowo[0].item(li) + u" "_s + Slowo[1].item(ri));
    dum_N[2].append(dum_N[0].item(li));
    dum_N[3].append(dum_N[1].item(ri));
    Slowo[0].removeAt(li);
    Slowo[1].removeAt(ri);
    dum_N[0].removeAt(li);
    dum_N[1].removeAt(ri);
    Show_Remaining();
}

void TestWindow::Show_Remaining()
{
    const qint16 left = Slowo[0].count();
    const qint16 right = Slowo[1].count();
    Ndapis.setText(u"Остават: "_s + QString::number(left < right ? left : right));
}

QString TestWindow::spokenAnswer(int row) const
{
    const QString answer = Slowo[2].item(row);
    const qsizetype position = positionOfNumber(dum_N[4], dum_N[2].item(row));
    // The answer is the left phrase, a blank, then the right phrase.
    const QString left = m_test.leftPhrase(int(position)) + u' ';
    if (position < 0 || !answer.startsWith(left))
        return answer;
    return left.trimmed() + u" — "_s + answer.mid(left.size()).trimmed();
}

void TestWindow::Withdraw_Pair()
{
    const int a = Slowo[2].currentIndex();
    if (a < 0)
        return;
    const QString kl = dum_N[2].item(a);
    const QString kr = dum_N[3].item(a);
    Slowo[0].append(phraseOfNumber(dum_N[4], m_test.leftPhrases, kl));
    Slowo[1].append(phraseOfNumber(dum_N[5], m_test.rightPhrases, kr));
    dum_N[2].removeAt(a);
    dum_N[3].removeAt(a);
    Slowo[2].removeAt(a);
    if (Slowo[2].count() > a)
        Slowo[2].setCurrentIndex(a);
    Map_Phrase_Numbers();
    Show_Remaining();
    // Not a repeat of the selection above: it catches the withdrawal of the
    // last answer, which leaves nothing selected, and selects the new last
    // one, running the selection handler a second time in the same click.
    if (Slowo[2].currentIndex() < 0 && Slowo[2].count() > 0)
        Slowo[2].setCurrentIndex(Slowo[2].count() - 1);
}

void TestWindow::dum_N_Click(qint16 index)
{
    if (index == 0 || index == 1)
        Slowo[index].setCurrentIndex(dum_N[index].currentIndex());
}
