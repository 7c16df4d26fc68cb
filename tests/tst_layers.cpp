// SPDX-License-Identifier: GPL-3.0-or-later
// The program's folders are layers, and the folders of ui/ are rooms that
// are layers of their own: a source file includes only from its own layer
// and those below it. This reads every #include "..." of the program's
// sources; tests/ and bench/ may reach anything.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The layers, lowest first, in the order DESIGN.md lists them: a file
// includes only from its own layer and those before it. What lies in ui/
// itself is the top.
const QStringList layers = {
    u"base/"_s,
    u"content/"_s,
    u"app/"_s,
    u"appearance/"_s,
    u"ui/painting/"_s,
    u"ui/look/"_s,
    u"ui/accessibility/"_s,
    u"ui/widgets/"_s,
    u"ui/host/"_s,
    u"ui/binding/"_s,
    u"ui/windows/"_s,
    u"ui/"_s,
};

QString folderOf(const QString &path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

// What is wrong with `file` including `included` (both relative to the
// source tree), or an empty text.
QString wrongInclude(const QString &file, const QString &included)
{
    const QString from = folderOf(file);
    const QString to = folderOf(included);
    if (!layers.contains(from))
        return u"%1 is no layer"_s.arg(from);
    if (!layers.contains(to))
        return u"%1 includes %2, which is in no layer"_s.arg(from, included);
    if (layers.indexOf(to) > layers.indexOf(from))
        return u"%1 includes %2 from %3, which lies above it"_s.arg(from, included, to);
    return {};
}

// The program's sources, relative to the source tree, in order.
QStringList programSources(const QDir &tree)
{
    QStringList roots;
    for (const QString &layer : layers)
        if (const QString root = layer.section(u'/', 0, 0); !roots.contains(root))
            roots << root;
    QStringList sources;
    for (const QString &root : roots) {
        QDirIterator files(tree.filePath(root), {u"*.h"_s, u"*.cpp"_s}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            sources << tree.relativeFilePath(files.next());
    }
    sources.sort();
    return sources;
}

// Each wrong include of the file, as "file:line: what is wrong".
QStringList wrongIncludes(const QDir &tree, const QString &source)
{
    static const QRegularExpression include(u"^\\s*#\\s*include\\s*\"([^\"]+)\""_s);
    QFile file(tree.filePath(source));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {u"%1: cannot be read"_s.arg(source)};
    QStringList wrong;
    int line = 0;
    while (!file.atEnd()) {
        ++line;
        const QRegularExpressionMatch match = include.match(QString::fromUtf8(file.readLine()));
        if (!match.hasMatch())
            continue;
        if (const QString what = wrongInclude(source, match.captured(1)); !what.isEmpty())
            wrong << u"%1:%2: %3"_s.arg(source).arg(line).arg(what);
    }
    return wrong;
}

} // namespace

class LayersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rule_data();
    void rule();
    void includesPointDown();
};

// The rule on its own, both ways, so that a rule that lets everything pass
// cannot hide behind a tree that keeps it.
void LayersTest::rule_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("included");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("same_folder") << u"base/layout.h"_s << u"base/colour.h"_s << true;
    QTest::newRow("folder_below") << u"appearance/x.cpp"_s << u"app/testwindow.h"_s << true;
    QTest::newRow("room_from_folder") << u"ui/binding/x.cpp"_s << u"base/controls.h"_s << true;
    QTest::newRow("same_room") << u"ui/windows/x.cpp"_s << u"ui/windows/y.h"_s << true;
    QTest::newRow("room_below") << u"ui/windows/x.cpp"_s << u"ui/painting/y.h"_s << true;
    QTest::newRow("top_from_room") << u"ui/program.cpp"_s << u"ui/windows/y.h"_s << true;
    QTest::newRow("folder_above") << u"content/x.cpp"_s << u"app/testwindow.h"_s << false;
    QTest::newRow("ui_from_folder") << u"base/x.h"_s << u"ui/program.h"_s << false;
    QTest::newRow("room_above") << u"ui/painting/x.cpp"_s << u"ui/binding/y.h"_s << false;
    QTest::newRow("top_from_room_below") << u"ui/binding/x.cpp"_s << u"ui/program.h"_s << false;
    QTest::newRow("unlisted_room") << u"ui/other/x.cpp"_s << u"base/colour.h"_s << false;
    QTest::newRow("unlisted_included") << u"ui/program.cpp"_s << u"other/x.h"_s << false;
}

void LayersTest::rule()
{
    QFETCH(QString, file);
    QFETCH(QString, included);
    QFETCH(bool, allowed);
    QCOMPARE(wrongInclude(file, included).isEmpty(), allowed);
}

void LayersTest::includesPointDown()
{
    const QDir tree(QStringLiteral(VOMAR_SOURCE_DIR));
    const QStringList sources = programSources(tree);
    QStringList wrong;
    for (const QString &layer : layers)
        if (!std::any_of(sources.cbegin(), sources.cend(),
                         [&](const QString &source) { return folderOf(source) == layer; }))
            wrong << u"%1 holds no source"_s.arg(layer);
    for (const QString &source : sources) {
        if (layers.contains(folderOf(source)))
            wrong << wrongIncludes(tree, source);
        else
            wrong << u"%1: %2 is no layer"_s.arg(source, folderOf(source));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(u"\n"_s + wrong.join(u'\n')));
}

QTEST_GUILESS_MAIN(LayersTest)
#include "tst_layers.moc"
