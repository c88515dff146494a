#include "platform/runtime/instancelock.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

using rt::InstanceLock;

TEST(InstanceLock, OneHolderAtATimeWhateverTheFileHolds) {
    testhilfen::Temp_Ordner ordner;
    const QString pfad = ordner.datei(QStringLiteral("soravel.lock"));
    // Left by a start that was killed between creating and writing it, or damaged: not a lock.
    for (const QByteArray& inhalt : {QByteArray(), QByteArray(64, '\0'), QByteArray("12345\nfremd\n")}) {
        testhilfen::schreibe_Bytes(pfad, inhalt);
        InstanceLock erste(pfad);
        ASSERT_EQ(erste.tryLock(), InstanceLock::Result::Locked);
        InstanceLock zweite(pfad);
        EXPECT_EQ(zweite.tryLock(), InstanceLock::Result::HeldElsewhere);
    }
    // Released with its holder.
    InstanceLock danach(pfad);
    EXPECT_EQ(danach.tryLock(), InstanceLock::Result::Locked);

    InstanceLock unerreichbar(ordner.datei(QStringLiteral("fehlt/soravel.lock")));
    EXPECT_EQ(unerreichbar.tryLock(), InstanceLock::Result::Unavailable);
}
