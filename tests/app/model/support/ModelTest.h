#pragma once

#include "tests/app/model/support/AppModelFixture.h"
#include "tests/app/model/support/SignedInModel.h"

#include <QObject>
#include <QTest>
#include <memory>

namespace zavelo::test
{

/// A fresh fixture for every test function; a model a test signed in (`m_model`) has every player closed and
/// every request answered before the fixture goes, so nothing a test started outlives it.
class ModelTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<AppModelFixture> m_fixture;
    AppModel *m_model = nullptr;

    FakeBrowseModel &browse() const
    {
        return *m_fixture->screens.browse;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<AppModelFixture>();
        QVERIFY(m_fixture->setUp());
    }

    void cleanup()
    {
        if (m_model)
            QVERIFY(closeEverything(*m_fixture));
        m_model = nullptr;
        m_fixture.reset();
    }
};

} // namespace zavelo::test
