#include "platform/player/commandline.h"

#include <gtest/gtest.h>

TEST(CommandLine, SwitchesThenOneWholeFile) {
    struct Case {
        const char* text;
        bool newInstance;
        const char* className;
        const char* file;
    };
    const Case cases[] = {
        {"", false, "", ""},
        {R"(/CLASS="Soravel")", false, "Soravel", ""},
        {R"(/CLASS="Soravel" "/musik/00000001.MP3")", false, "Soravel", "/musik/00000001.MP3"},
        // The DJ players: their own class after the program's, and a new instance.
        {R"(/CLASS="Soravel" /NEW /CLASS="SoravelWA1" "/m/a.mp3")", true, "SoravelWA1", "/m/a.mp3"},
        {R"(/new /class="Mein Player")", true, "Mein Player", ""},
        // Blanks and quotes inside the file name stay in it.
        {R"(/CLASS="Soravel" "/m/Lieder von "Ihr" und  mir.MP3")", false, "Soravel",
         R"(/m/Lieder von "Ihr" und  mir.MP3)"},
        {R"(/CLASS="Soravel"   "/m/a b.mp3"   )", false, "Soravel", "/m/a b.mp3"},
        // An unquoted absolute path is a file, not a switch.
        {R"(/CLASS="Soravel" /NEWS/lied.mp3)", false, "Soravel", "/NEWS/lied.mp3"},
        {R"(/CLASS=Soravel "/m/ohne Ende)", false, "Soravel", "/m/ohne Ende"},
    };
    for (const Case& c : cases) {
        const player::CommandLine line = player::CommandLine::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(line.newInstance, c.newInstance) << c.text;
        EXPECT_EQ(line.className, QString::fromUtf8(c.className)) << c.text;
        EXPECT_EQ(line.file, QString::fromUtf8(c.file)) << c.text;
    }
}
