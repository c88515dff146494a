#include "seiten_umgebung.h"

TEST_F(SeitenTest, TheIterationReachesEveryControl) {
    EXPECT_EQ(page->GetFirstControl(), a.get());
    EXPECT_EQ(page->GetNextControl(), b.get());
    EXPECT_EQ(page->GetNextControl(), nullptr);
}
