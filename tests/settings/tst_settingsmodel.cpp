// A settings page: the list model's roles and edits, the access filter's rows
// at each level and its edits by filtered row, hasContent and changed(),
// read-only rows, and the model tester over both.

#include "MemorySetting.h"
#include "StderrCapture.h"
#include "TestRegistry.h"

#include "settings/FilteredUserSettingsModel.h"
#include "settings/UserSettingAccessFilter.h"
#include "settings/UserSettingsModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>

using Limit = UserSetting::Limit;

namespace {

// A number setting with default 5 and range 0 to 100, which the tests rely on: a reset gives 5,
// and 150 is held to 100. The access value decides from which level the filter lists it.
std::shared_ptr<MemorySetting> number(int access, int value, const QString& name = QString())
{
    return std::make_shared<MemorySetting>(UserSetting::Number, access, name,
                                           Limit(QVariant(5), QVariant(0), QVariant(100)), QVariant(value));
}

// Access 2 would list it from level 2 on, but its visibility function says no. The tests put it
// between other rows to make filtered and source row numbers differ.
std::shared_ptr<MemorySetting> hidden(int value)
{
    auto setting = number(2, value);
    setting->setVisibleFilterFunction([] { return false; });
    return setting;
}

} // namespace

// Most tests work on a FilteredUserSettingsModel, which holds the list model and the access filter
// over it. Settings go into the model, the level is set on the page, and edits are made by
// emitting the filter's own signals with a filtered row, which end up in the MemorySetting objects
// the test still holds.
class TestSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void roles();
    void editsByModelRow();
    void modelTester();
    void filteredRowWritesItsSourceRow();
    void editsOutsideTheList();
    void changedOncePerLevel();
    void hasContentFollowsTheLevel();
    void visibilityWinsOverAccess();
    void readOnlyRows();
    void pageClear();
};

void TestSettingsModel::roles()
{
    UserSettingsModel model;
    const QHash<int, QByteArray> names = model.roleNames();
    // The roles are written as plain numbers, starting at Qt::UserRole, which is 256. That pins
    // the numbers themselves, so reordering the enum would show here.
    QCOMPARE(names.value(256), QByteArray("type"));
    QCOMPARE(names.value(257), QByteArray("label"));
    QCOMPARE(names.value(258), QByteArray("value"));
    QCOMPARE(names.value(259), QByteArray("minValue"));
    QCOMPARE(names.value(260), QByteArray("maxValue"));
    QCOMPARE(names.value(261), QByteArray("defaultValue"));
    QCOMPARE(names.value(262), QByteArray("selectionValues"));
    QCOMPARE(names.value(263), QByteArray("writeable"));

    // A selection's limit is a list of texts in place of a range, so its minValue is invalid
    // further down while selectionValues returns both texts.
    auto choice = std::make_shared<MemorySetting>(UserSetting::Selection, 2, QStringLiteral("mode"),
                                                  Limit(QStringList{QStringLiteral("Safe"), QStringLiteral("Both")}),
                                                  QVariant(1));
    model.setSettings({number(2, 7, QStringLiteral("n")), choice});
    QCOMPARE(model.rowCount(), 2);
    const QModelIndex first = model.index(0, 0);
    QCOMPARE(model.data(first, 256), QVariant(int(UserSetting::Number)));
    QCOMPARE(model.data(first, 257), QVariant(QStringLiteral("n")));
    // The current value is 7 while the default below is 5, so mixing up the two roles would be
    // noticed.
    QCOMPARE(model.data(first, 258), QVariant(7));
    QCOMPARE(model.data(first, 259), QVariant(0));
    QCOMPARE(model.data(first, 260), QVariant(100));
    QCOMPARE(model.data(first, 261), QVariant(5));
    QCOMPARE(model.data(first, 263), QVariant(true));
    QCOMPARE(model.data(model.index(1, 0), 262).toList(),
             (QVariantList{QVariant(QStringLiteral("Safe")), QVariant(QStringLiteral("Both"))}));
    QVERIFY(!model.data(model.index(1, 0), 259).isValid());
    QVERIFY(!model.data(first, Qt::DisplayRole).isValid());
    // With two rows there is no index for row 2, and an invalid index yields invalid data.
    QVERIFY(!model.data(model.index(2, 0), 258).isValid());
    // Just outside the list on either side, the lookup returns null. Callers have to test the
    // pointer.
    QVERIFY(!model.getSetting(-1));
    QVERIFY(!model.getSetting(2));
}

void TestSettingsModel::editsByModelRow()
{
    UserSettingsModel model;
    auto setting = number(2, 7);
    model.setSettings({setting});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // 150 lies above the maximum and is stored as 100, not rejected.
    model.setValue(0, QVariant(150));
    QCOMPARE(model.data(model.index(0, 0), UserSettingsModel::ValueRole), QVariant(100));
    // Announced even when the setting keeps its value.
    model.setValue(0, QVariant(100));
    // The first edit wrote 100. The second asked for the same 100, so it didn't count as a write
    // although the model announced it.
    QCOMPARE(setting->writes, 1);
    model.reset(0);
    QCOMPARE(setting->getValue(), QVariant(5));
    // One signal each for the clamped edit, the repeated one and the reset.
    QCOMPARE(changed.size(), 3);
    // An empty role list in dataChanged means that all roles may have changed, so views read the
    // whole row again.
    QVERIFY(changed.first().at(2).value<QVector<int>>().isEmpty());

    // The list has the single row 0, so 1, -1 and 7 are outside it. Such calls are ignored without
    // a signal.
    model.setValue(1, QVariant(1));
    model.setValue(-1, QVariant(1));
    model.reset(7);
    QCOMPARE(changed.size(), 3);
}

void TestSettingsModel::modelTester()
{
    FilteredUserSettingsModel page;
    // Both testers are attached before there are any settings, so they follow each reset,
    // insertion and removal from the start. In QtTest mode a broken model rule is reported as a
    // test failure.
    QAbstractItemModelTester sourceTester(page.getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester filterTester(page.getFilter(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    page.getModel()->setSettings({number(2, 1), number(3, 2), hidden(3), number(0xF400, 4), number(4, 5)});
    // The levels go up and down again, so the filter has to both add and remove rows, ending at 0.
    // At each level, every row it then has gets an edit.
    for (int level : {1, 2, 3, 4, 2, 0}) {
        page.setSecurityLevel(level);
        for (int row = 0; row < page.getFilter()->rowCount(); ++row)
            emit page.getFilter()->settingChanged(row, QVariant(row * 10));
    }
    // A new list replaces one that is in use, and then the page is emptied, with both testers
    // still watching.
    page.getModel()->setSettings({number(2, 9)});
    page.clear();
    QCOMPARE(page.getFilter()->rowCount(), 0);
}

void TestSettingsModel::filteredRowWritesItsSourceRow()
{
    FilteredUserSettingsModel page;
    QList<std::shared_ptr<UserSetting>> rows;
    QList<std::shared_ptr<MemorySetting>> settings;
    // Source rows 2 and 4 are hidden, which leaves 0, 1, 3, 5, 6, 7 and 8. Filtered row 5 is
    // therefore source row 7, and an edit that skipped the mapping would hit setting 5.
    for (int i = 0; i < 9; ++i) {
        settings << ((i == 2 || i == 4) ? hidden(i) : number(2, i));
        rows << settings.last();
    }
    page.getModel()->setSettings(rows);
    page.setSecurityLevel(2);
    QCOMPARE(page.getFilter()->rowCount(), 7);
    QCOMPARE(page.getFilter()->getRealIndex(5), 7);

    QSignalSpy refused(page.getFilter(), &UserSettingAccessFilter::settingRefused);
    // The value arrives as text, and "70" is accepted for a number setting.
    emit page.getFilter()->settingChanged(5, QVariant(QStringLiteral("70")));
    QCOMPARE(settings.at(7)->getValue(), QVariant(70));
    // What is no number: the row keeps its value and the page hears of it,
    // by its own row.
    QSignalSpy rowChanged(page.getFilter(), &QAbstractItemModel::dataChanged);
    emit page.getFilter()->settingChanged(5, QVariant(QStringLiteral("seventy")));
    QCOMPARE(settings.at(7)->getValue(), QVariant(70));
    QCOMPARE(refused.count(), 1);
    // The refusal carries filtered row 5, not source row 7, since the listener knows only the
    // filter's numbering.
    QCOMPARE(refused.at(0).at(0).toInt(), 5);
    // This spy was created after the accepted edit, so the one signal it holds comes from the
    // refused one.
    QCOMPARE(rowChanged.count(), 1);
    // A reset goes through the same row mapping and puts back the default 5, without another
    // refusal.
    emit page.getFilter()->settingReset(5);
    QCOMPARE(settings.at(7)->getValue(), QVariant(5));
    QCOMPARE(refused.count(), 1);
    for (int i = 0; i < 9; ++i) {
        if (i != 7)
            QCOMPARE(settings.at(i)->writes, 0);
    }
    // The edit to 70 and the reset are the two writes. The refused text didn't reach the setting
    // as a write.
    QCOMPARE(settings.at(7)->writes, 2);
}

void TestSettingsModel::editsOutsideTheList()
{
    FilteredUserSettingsModel page;
    auto setting = number(2, 1);
    page.getModel()->setSettings({setting, hidden(2)});
    page.setSecurityLevel(2);
    // Source row 1 exists but is hidden, so the filter has no row 1. The answer has to be -1 and
    // not the source row of the same number.
    QCOMPARE(page.getFilter()->getRealIndex(1), -1);
    QCOMPARE(page.getFilter()->getRealIndex(-1), -1);
    // Row 1 is past the filtered end, -1 before its start, and 3 is past the end of both lists.
    // None of these may touch the visible setting.
    emit page.getFilter()->settingChanged(1, QVariant(50));
    emit page.getFilter()->settingChanged(-1, QVariant(50));
    emit page.getFilter()->settingReset(3);
    QCOMPARE(setting->writes, 0);
}

void TestSettingsModel::changedOncePerLevel()
{
    FilteredUserSettingsModel page;
    page.getModel()->setSettings({number(3, 1)});
    QSignalSpy changed(page.getFilter(), &UserSettingAccessFilter::changed);

    page.setSecurityLevel(2);
    // Level 2 still lists nothing, as the setting needs 3, yet the change of level itself is
    // announced.
    QCOMPARE(changed.size(), 1);
    // The same level again is no change and stays silent.
    page.setSecurityLevel(2);
    QCOMPARE(changed.size(), 1);
    page.setSecurityLevel(3);
    QCOMPARE(changed.size(), 2);
    // Each reset of the model announces it too.
    page.getModel()->setSettings({number(2, 1)});
    QCOMPARE(changed.size(), 3);
    page.clear();
    QCOMPARE(changed.size(), 4);
}

void TestSettingsModel::hasContentFollowsTheLevel()
{
    FilteredUserSettingsModel page;
    page.getModel()->setSettings({number(3, 1), number(4, 2)});
    UserSettingAccessFilter* filter = page.getFilter();
    // Read by property name, which fails if hasContent is no longer declared as a Qt property.
    QCOMPARE(filter->property("hasContent"), QVariant(false)); // level 0 counts as 1
    page.setSecurityLevel(2);
    QVERIFY(!filter->hasContent());
    QSignalSpy changed(filter, &UserSettingAccessFilter::changed);
    // Going from 2 to 3 lets in the setting with access 3 and keeps out the one with 4. The move
    // from no content to some is announced once.
    page.setSecurityLevel(3);
    QVERIFY(filter->hasContent());
    QCOMPARE(filter->rowCount(), 1);
    QCOMPARE(changed.size(), 1);
    // A level above the highest access in the list isn't an error: both settings are listed.
    page.setSecurityLevel(7);
    QCOMPARE(filter->rowCount(), 2);
}

void TestSettingsModel::visibilityWinsOverAccess()
{
    FilteredUserSettingsModel page;
    bool visible = false;
    // Access 1 is enough at level 4, so the visibility function alone keeps this row out.
    auto setting = number(1, 1);
    // The lambda captures the variable by reference, so the test can change the answer after the
    // setting is in the model.
    setting->setVisibleFilterFunction([&visible] { return visible; });
    page.getModel()->setSettings({setting});
    page.setSecurityLevel(4);
    QVERIFY(!page.getFilter()->hasContent());
    // Assigning the variable sends no signal, so the filter goes on answering from its last pass
    // until invalidate() makes it ask again.
    visible = true;
    // A condition read anew takes effect at the next filtering.
    QVERIFY(!page.getFilter()->hasContent());
    page.getFilter()->invalidate();
    QVERIFY(page.getFilter()->hasContent());
}

void TestSettingsModel::readOnlyRows()
{
    FilteredUserSettingsModel page;
    // With this access value the row is listed at level 2 but can't be written there, while at
    // level 3 it can.
    auto setting = number(0xF400, 7);
    page.getModel()->setSettings({setting});
    UserSettingAccessFilter* filter = page.getFilter();
    page.setSecurityLevel(2);
    QCOMPARE(filter->rowCount(), 1);
    QCOMPARE(filter->data(filter->index(0, 0), UserSettingsModel::WriteableRole), QVariant(false));

    {
        // The capture lives in its own block, so it is gone before the edit at level 3 that is
        // expected to succeed.
        StderrCapture errors;
        emit filter->settingChanged(0, QVariant(50));
        emit filter->settingReset(0);
        // Neither the edit nor the reset got through: read-only covers both, and the refusal
        // leaves a message on stderr.
        QCOMPARE(setting->writes, 0);
        QVERIFY2(errors.text().contains("read-only"), errors.text().constData());
    }

    // The setting is the same object, and raising the level alone makes the row writeable. The
    // edit that was turned down before now stores 50.
    page.setSecurityLevel(3);
    QCOMPARE(filter->data(filter->index(0, 0), UserSettingsModel::WriteableRole), QVariant(true));
    emit filter->settingChanged(0, QVariant(50));
    QCOMPARE(setting->getValue(), QVariant(50));
}

void TestSettingsModel::pageClear()
{
    FilteredUserSettingsModel page;
    auto setting = number(2, 1);
    // A weak pointer watches the setting without keeping it alive, so it shows when the last owner
    // lets go.
    std::weak_ptr<MemorySetting> watch = setting;
    page.getModel()->setSettings({setting});
    // The test gives up its own reference. If it kept it, the setting would survive clear() and
    // the final check would fail.
    setting.reset();
    page.setSecurityLevel(2);
    QVERIFY(page.getFilter()->hasContent());
    // Emptying the page has to release the settings as well as hide the rows.
    page.clear();
    QVERIFY(!page.getFilter()->hasContent());
    // The page held the last reference.
    QVERIFY(watch.expired());
}

KAVREL_TEST_GUILESS_MAIN(TestSettingsModel)
#include "tst_settingsmodel.moc"
