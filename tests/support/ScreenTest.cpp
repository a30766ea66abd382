#include "support/ScreenTest.h"

#include "common/Links.h"

#include <QCoreApplication>
#include <QTest>

void ScreenTest::SetUp() {
    messages = new Messages::Recorder();
    Links::setSink([this](const QString& address) { links << address; });
}

void ScreenTest::TearDown() {
    Links::setSink({});
    delete messages;
    messages = nullptr;
}

void ScreenTest::type(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    edit->insert(text);
    EXPECT_EQ(edit->text(), text);
}

void ScreenTest::click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    // A real press and release, so that focus moves (and the edit that had
    // it runs its exit handler) exactly as under the user's mouse.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void ScreenTest::invoke(QObject* target, const char* handler) {
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(QMetaObject::invokeMethod(target, handler, Qt::DirectConnection)) << "no handler " << handler;
}

QString ScreenTest::text(QObject* root, const char* name) {
    if (auto* e = root->findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
    if (auto* w = root->findChild<QObject*>(QString::fromLatin1(name))) return w->property("text").toString();
    ADD_FAILURE() << "no component " << name;
    return {};
}
