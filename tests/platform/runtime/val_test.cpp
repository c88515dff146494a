/*
 * Pins down three ways from text or doubles to numbers: rt::Val takes the leading number and
 * answers 0 where there is none, the conversion functions round, cut or clamp, and rt::parseNumber
 * accepts or rejects a field as a whole.
 */
#include "platform/runtime/val.h"

#include <QString>

#include <gtest/gtest.h>

#include <limits>

TEST(Val, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Blanks between digits are skipped, D works as an exponent sign like E, and &HFFFF is read as
    // a signed 16-bit value, hence -1.
    const Case cases[] = {
        {"", 0},        {"abc", 0},     {"12", 12},   {"  12abc", 12}, {"1 2 3", 123}, {"-3.5e2", -350}, {"+7", 7},
        {"1.5.3", 1.5}, {"12,5", 12},   {"1e", 1},    {"2D3", 2000},   {"&HFF", 255},  {"&HFFFF", -1},   {"&O17", 15},
        {".5", 0.5},    {"\t-\n4", -4}, {" 12 ", 12}, {"-", 0},        {"1e+ 2", 100}, {"V 1.02", 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(rt::Val(QString::fromUtf8(c.text)), c.value) << c.text;
        EXPECT_DOUBLE_EQ(rt::Val(std::string_view(c.text)), c.value) << c.text;
    }
}

TEST(Val, ConversionsRoundHalvesToEvenAndClamp) {
    EXPECT_EQ(rt::CInt(2.5), 2);
    EXPECT_EQ(rt::CInt(3.5), 4);
    EXPECT_EQ(rt::CInt(-2.5), -2);
    EXPECT_EQ(rt::CInt(7.6), 8);
    EXPECT_EQ(rt::CInt(40000), 32767);
    EXPECT_EQ(rt::CInt(-40000), -32768);
    EXPECT_EQ(rt::CByte(255.4), 255);
    EXPECT_EQ(rt::CByte(300), 255);
    EXPECT_EQ(rt::CByte(-5), 0);
    // 0.5 and 1.5 both go to the even neighbour, 0 and 2.
    EXPECT_EQ(rt::CByte(0.5), 0);
    EXPECT_EQ(rt::CByte(1.5), 2);
    EXPECT_EQ(rt::CLng(1e12), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(rt::CLng(-1e12), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(rt::CLng(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(rt::CLng64(1e10), 10000000000LL);
    // Int goes down to the next whole number, Fix cuts towards zero; they differ only below zero.
    EXPECT_DOUBLE_EQ(rt::Int(-2.5), -3);
    EXPECT_DOUBLE_EQ(rt::Int(2.9), 2);
    EXPECT_DOUBLE_EQ(rt::Fix(-2.5), -2);
}

TEST(Val, StrictNumberFields) {
    struct Case {
        const char* field;
        bool ok;
        double value;
    };
    // Unlike Val, a blank between digits or text after them rejects the field, yet a blank field
    // is a valid 0.
    const Case cases[] = {
        {" 12 ", true, 12},
        {"-5 ", true, -5},
        {"", true, 0},
        {"   ", true, 0},
        {"2.5", true, 2.5},
        {"1E3", true, 1000},
        {"+4", true, 4},
        {"12abc", false, 0},
        {"abc", false, 0},
        {"1 2", false, 0},
        {"--1", false, 0},
        {"T", false, 0},
        {"99999999999999999999", true, 1e20},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that an accepted 0 shows it was really written.
        double value = -1;
        EXPECT_EQ(rt::parseNumber(c.field, value), c.ok) << c.field;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.field;
        }
    }
}
