// How wide the downloads pages' lists are kept: the trailing margin of their scroll content, and the widest
// their message grows.

#include "screens/downloads/views/ReadableWidth.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_readablewidth
{

using namespace zavelo;
using ui::ZaveloLayout;
using ui::ZaveloTheme;

class ReadableWidthTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trailingMargin_data()
    {
        const ZaveloTheme phone = ZaveloTheme::phone();
        QTest::addColumn<bool>("tv");
        QTest::addColumn<double>("width");
        QTest::addColumn<ZaveloLayout::WidthClass>("widthClass");
        QTest::addColumn<double>("margin");
        QTest::newRow("narrow: none") << false << phone.wideListWidth + 300 << ZaveloLayout::WidthClass::narrow << 0.0;
        QTest::newRow("wide, 300 past the list's width")
            << false << phone.wideListWidth + 300 << ZaveloLayout::WidthClass::wide << 300.0;
        QTest::newRow("wide but no wider than the list")
            << false << phone.wideListWidth - 40 << ZaveloLayout::WidthClass::wide << 0.0;
        QTest::newRow("television lists are unbounded") << true << 1920.0 << ZaveloLayout::WidthClass::wide << 0.0;
    }
    void trailingMargin()
    {
        QFETCH(bool, tv);
        QFETCH(double, width);
        QFETCH(ZaveloLayout::WidthClass, widthClass);
        QFETCH(double, margin);
        const ZaveloTheme theme = tv ? ZaveloTheme::tv() : ZaveloTheme::phone();
        QCOMPARE(ReadableWidth::trailingMargin(ZaveloLayout(width, 800, widthClass, std::nullopt), theme), margin);
    }

    void listWidthIsBoundedOnlyWhenWide()
    {
        const ZaveloTheme phone = ZaveloTheme::phone();
        QCOMPARE(ReadableWidth::listWidth(ZaveloLayout(1400, 800, ZaveloLayout::WidthClass::wide, std::nullopt), phone),
                 phone.wideListWidth);
        QVERIFY(qIsInf(
            ReadableWidth::listWidth(ZaveloLayout(600, 800, ZaveloLayout::WidthClass::narrow, std::nullopt), phone)));
    }
};

ZAVELO_TEST_GUILESS_MAIN(ReadableWidthTest)

} // namespace tst_readablewidth

#include "tst_readablewidth.moc"
