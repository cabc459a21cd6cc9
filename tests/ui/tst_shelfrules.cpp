/*
 * Checks the decisions behind a shelf of cards: which card a reveal request scrolls to, how the
 * request is read from a QML value, and where the card sits in the shelf's items. Further tests
 * fix the spring of that movement, the gap under the heading and the condition for paging around a
 * fold. A reveal is judged by comparing the previous request with the next one, so its id and
 * count together tell a new request from a repeated one.
 */
#include "tests/support/TestMain.h"
#include "ui/containers/QtSpring.h"
#include "ui/containers/ShelfReveal.h"
#include "ui/containers/ShelfRules.h"

#include <QStandardItemModel>
#include <QTest>

namespace tst_shelfrules
{

using namespace zavelo::ui;

using OptionalReveal = std::optional<ShelfReveal>;
using OptionalId = std::optional<QString>;
using Fold = std::optional<ZaveloFold>;

class ShelfRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void revealedCard_data()
    {
        QTest::addColumn<OptionalReveal>("previous");
        QTest::addColumn<OptionalReveal>("next");
        QTest::addColumn<OptionalId>("card");

        // The count of 0 is the starting point for the rows below: the same id with the same count
        // is a repetition, and with a count of 1 it is a new request.
        const ShelfReveal fourth{QStringLiteral("s4"), 0};
        QTest::newRow("a new card scrolls") << OptionalReveal(ShelfReveal{QStringLiteral("s1"), 0})
                                            << OptionalReveal(fourth) << OptionalId(QStringLiteral("s4"));
        QTest::newRow("the same request does nothing")
            << OptionalReveal(fourth) << OptionalReveal(fourth) << OptionalId();
        QTest::newRow("a higher count scrolls again")
            << OptionalReveal(fourth) << OptionalReveal(ShelfReveal{QStringLiteral("s4"), 1})
            << OptionalId(QStringLiteral("s4"));
        QTest::newRow("a request without a card does nothing")
            << OptionalReveal(fourth) << OptionalReveal(ShelfReveal{std::nullopt, 1}) << OptionalId();
        // A change from no request to one does not scroll, although it names a card. There has to
        // be an earlier request to compare with.
        QTest::newRow("the first request after none does nothing")
            << OptionalReveal() << OptionalReveal(fourth) << OptionalId();
        QTest::newRow("no request does nothing") << OptionalReveal(fourth) << OptionalReveal() << OptionalId();
    }

    void revealedCard()
    {
        QFETCH(OptionalReveal, previous);
        QFETCH(OptionalReveal, next);
        QFETCH(OptionalId, card);
        // The full qualification is needed: inside the class the plain name finds this slot first
        // and hides the free function.
        QCOMPARE(zavelo::ui::revealedCard(previous, next), card);
    }

    void revealFromQml_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<OptionalReveal>("reveal");

        QTest::newRow("undefined") << QVariant() << OptionalReveal();
        // A null from JavaScript arrives as a valid QVariant holding nullptr, unlike undefined,
        // which arrives as an invalid one. Both have to be read as no request.
        QTest::newRow("null") << QVariant::fromValue(nullptr) << OptionalReveal();
        QTest::newRow("a card") << QVariant(
            QVariantMap{{QStringLiteral("id"), QStringLiteral("s2")}, {QStringLiteral("count"), 3}})
                                << OptionalReveal(ShelfReveal{QStringLiteral("s2"), 3});
        // The request survives without an id and keeps its count. Only the card is left out, which
        // revealedCard then answers with nothing.
        QTest::newRow("a null id names no card")
            << QVariant(QVariantMap{{QStringLiteral("id"), QVariant::fromValue(nullptr)}, {QStringLiteral("count"), 1}})
            << OptionalReveal(ShelfReveal{std::nullopt, 1});
        // The map has no count here, and the missing entry is read as 0.
        QTest::newRow("an empty id is a name")
            << QVariant(QVariantMap{{QStringLiteral("id"), QString()}}) << OptionalReveal(ShelfReveal{QString(), 0});
    }

    void revealFromQml()
    {
        QFETCH(QVariant, value);
        QFETCH(OptionalReveal, reveal);
        QCOMPARE(ShelfReveal::fromVariant(value), reveal);
    }

    void cardIndex_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("index");

        QTest::newRow("first") << "a"
                               << "cardId" << 0;
        QTest::newRow("last") << "c"
                              << "cardId" << 2;
        QTest::newRow("unknown card") << "z"
                                      << "cardId" << -1;
        // Card a exists, but neither the model nor the maps know this role, so the search ends
        // with -1 as for an unknown card.
        QTest::newRow("unknown role") << "a"
                                      << "seasonId" << -1;
    }

    void cardIndex()
    {
        QFETCH(QString, id);
        QFETCH(QString, role);
        QFETCH(int, index);

        QStandardItemModel items;
        // The model is searched by role name, so the number used to store the ids must be
        // registered under the name that the list's maps use as their key.
        items.setItemRoleNames({{Qt::UserRole, "cardId"}});
        QVariantList list;
        for (const char *card : {"a", "b", "c"}) {
            auto *item = new QStandardItem;
            item->setData(QString::fromLatin1(card), Qt::UserRole);
            // The model takes ownership of the item and deletes it when it goes out of scope at
            // the end of the test.
            items.appendRow(item);
            list.append(QVariantMap{{QStringLiteral("cardId"), QString::fromLatin1(card)}});
        }
        // The same cards are searched as an item model and as a plain list, and both must give the
        // same index. The model is wrapped as a QObject pointer, so cardIndex has to find out for
        // itself that it is a model.
        QCOMPARE(zavelo::ui::cardIndex(QVariant::fromValue<QObject *>(&items), role, id), index);
        QCOMPARE(zavelo::ui::cardIndex(list, role, id), index);
    }

    void springSteps()
    {
        // The reveal spring: response 0.35 s, critically damped, in SpringAnimation's 16 ms steps.
        const QtSpring spring = ShelfRules::revealSpring(ZaveloTheme::desktop());
        // With w = 2π / 0.35 ≈ 17.952, the spring is w² × 0.016 ≈ 5.156 and the damping 2w × 0.016
        // ≈ 0.574. A change to the response or the step length changes both numbers.
        QCOMPARE(spring.spring, 5.156364748324235);
        QCOMPARE(spring.damping, 0.5744626566564194);
        // A response of 0 would mean a division by zero in that calculation, so the result is a
        // default QtSpring.
        QCOMPARE(qtSpring(0, 1), QtSpring());
    }

    void headingGap_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<TextSize>("textSize");
        QTest::addColumn<double>("gap");

        QTest::newRow("desktop at the default size") << false << TextSize::Large << 16.0;
        // The gap grows with the text from 16 but stops at 24, even at this largest size. The 24
        // in the television row is its fixed gap, not the cap.
        QTest::newRow("desktop never beyond the cap") << false << TextSize::Accessibility5 << 24.0;
        QTest::newRow("tv does not grow") << true << TextSize::Accessibility5 << 24.0;
    }

    void headingGap()
    {
        QFETCH(bool, tv);
        QFETCH(TextSize, textSize);
        QFETCH(double, gap);
        QCOMPARE(ShelfRules::headingGap(tv ? ZaveloTheme::television() : ZaveloTheme::desktop(), textSize), gap);
    }

    void regionForm_data()
    {
        QTest::addColumn<Fold>("fold");
        QTest::addColumn<double>("leadingInset");
        QTest::addColumn<double>("trailingInset");
        QTest::addColumn<double>("cardsHang");
        QTest::addColumn<bool>("region");

        const Fold sideBySide = ZaveloFold{ZaveloFold::Arrangement::sideBySide, 600, 20};
        QTest::newRow("a side-by-side fold pages a shelf without insets") << sideBySide << 0.0 << 0.0 << 0.0 << true;
        QTest::newRow("no fold") << Fold() << 0.0 << 0.0 << 0.0 << false;
        QTest::newRow("a stacked fold") << Fold(ZaveloFold{ZaveloFold::Arrangement::stacked, 400, 20}) << 0.0 << 0.0
                                        << 0.0 << false;
        // There is no tolerance for insets: half a point already rules out the region form, and so
        // does a trailing inset or a hang alone.
        QTest::newRow("half a point of leading inset") << sideBySide << 0.5 << 0.0 << 0.0 << false;
        QTest::newRow("a trailing inset") << sideBySide << 0.0 << 16.0 << 0.0 << false;
        QTest::newRow("hanging cards") << sideBySide << 0.0 << 0.0 << 6.0 << false;
    }

    void regionForm()
    {
        QFETCH(Fold, fold);
        QFETCH(double, leadingInset);
        QFETCH(double, trailingInset);
        QFETCH(double, cardsHang);
        QFETCH(bool, region);
        // The window size and width class are the same for every row, so the outcome depends only
        // on the fold and the three distances.
        const ZaveloLayout layout(1200, 800, ZaveloLayout::WidthClass::wide, fold);
        QCOMPARE(ShelfRules::regionForm(layout, leadingInset, trailingInset, cardsHang), region);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ShelfRulesTest)

} // namespace tst_shelfrules

#include "tst_shelfrules.moc"
