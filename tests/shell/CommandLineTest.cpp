// The command line: the window's zoom option among the others, and its refusals.
#include <gtest/gtest.h>

#include "shell/CommandLine.h"

namespace {

// Each case parses the whole list; a usage error must name the option in its message, and the
// scale is compared only when parsing does not fail.
TEST(CommandLineScale, TakesOneDigitFromZeroToThreeInEitherForm)
{
    struct Case {
        std::vector<std::string> arguments;
        CommandLine::Action action;
        // -1 is the scale reported when none is given, as the empty list shows.
        int scale;
    };
    // One digit only: "4", "-1", "2x" and the leading zero of "02" are all refused, while a help
    // request after a valid scale still keeps it.
    const Case cases[] = {
        {{}, CommandLine::Action::Play, -1},
        {{"--scale", "2"}, CommandLine::Action::Play, 2},
        {{"--scale=3"}, CommandLine::Action::Play, 3},
        {{"--scale", "0"}, CommandLine::Action::Play, 0},
        {{"--scale=1", "--data-dir", "d"}, CommandLine::Action::Play, 1},
        {{"--data-dir=d", "--scale", "2"}, CommandLine::Action::Play, 2},
        {{"--scale"}, CommandLine::Action::UsageError, -1},
        {{"--scale="}, CommandLine::Action::UsageError, -1},
        {{"--scale", "4"}, CommandLine::Action::UsageError, -1},
        {{"--scale", "-1"}, CommandLine::Action::UsageError, -1},
        {{"--scale", "2x"}, CommandLine::Action::UsageError, -1},
        {{"--scale", "02"}, CommandLine::Action::UsageError, -1},
        {{"--scalex"}, CommandLine::Action::UsageError, -1},
        {{"--scale", "2", "--help"}, CommandLine::Action::ShowHelp, 2},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        std::string said;
        // Joins the arguments with a trailing space each, for example "--scale 2 ", so a failure
        // names its case.
        for (const std::string& argument : c.arguments)
            said += argument + " ";
        EXPECT_EQ(line.action, c.action) << said;
        if (c.action == CommandLine::Action::UsageError)
            EXPECT_NE(line.error.find("--scale"), std::string::npos) << said << ": " << line.error;
        else
            EXPECT_EQ(line.scale, c.scale) << said;
    }
}

TEST(CommandLineScale, HelpNamesTheOption)
{
    // The help must show the option together with its value placeholder.
    EXPECT_NE(HelpText("f").find("--scale N"), std::string::npos);
}

} // namespace
