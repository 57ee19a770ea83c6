// Command-line parsing and the texts of --help and --version.
#include "shell/CommandLine.h"

namespace {

// The value of an option given as "--name VALUE" or "--name=VALUE" at arguments[i]; i moves past a
// separate value. False when the argument is another option; `value` is then untouched.
bool TakeValue(const std::vector<std::string>& arguments, size_t& i, const std::string& name, std::string& value,
               bool& missing)
{
    const std::string& argument = arguments[i];
    missing = false;
    if (argument == name) {
        // An option that is the last argument gets no value. True is still returned, so the caller
        // reports the error instead of calling the option unknown.
        if (i + 1 == arguments.size()) {
            missing = true;
            return true;
        }
        // The next argument is taken whatever it holds, so "--data-dir --scale" uses "--scale" as
        // the folder.
        value = arguments[++i];
        return true;
    }
    // A prefix test: "--scale=2" matches, while "--scalex" does not, because the "=" is required.
    if (argument.rfind(name + "=", 0) != 0)
        return false;
    // "--data-dir=" yields an empty value, which the caller refuses.
    value = argument.substr(name.size() + 1);
    return true;
}

} // namespace

#ifndef QV_VERSION
// A build that defines QV_VERSION puts its text in the version line. Otherwise the line reads
// "unknown".
#define QV_VERSION "unknown"
#endif

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    const std::string data_option = "--data-dir";
    // Every element must be an option or an option's value. Any other element is a usage error.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help and version end the parse at once. Later arguments are not checked, but an error
        // earlier in the list is reported first: "--scale 9 --help" gives an error, "--help
        // --scale 9" gives help.
        if (argument == "--help" || argument == "-h") {
            result.action = CommandLine::Action::ShowHelp;
            return result;
        }
        if (argument == "--version") {
            result.action = CommandLine::Action::ShowVersion;
            return result;
        }
        std::string value;
        bool missing = false;
        // A later --data-dir replaces an earlier one, and the same holds for --scale.
        if (TakeValue(arguments, i, data_option, value, missing)) {
            if (missing || value.empty()) {
                result.action = CommandLine::Action::UsageError;
                result.error = "option --data-dir needs a folder";
                return result;
            }
            result.data_folder = value;
            continue;
        }
        if (TakeValue(arguments, i, "--scale", value, missing)) {
            // One digit only: "2x", "02" or "+2" are refused rather than guessed at.
            if (missing || value.size() != 1 || value[0] < '0' || value[0] > '3') {
                result.action = CommandLine::Action::UsageError;
                result.error = "option --scale needs 0 (automatic), 1, 2 or 3";
                return result;
            }
            // The digit's character code minus that of '0' gives its number, so "2" becomes 2.
            result.scale = value[0] - '0';
            continue;
        }
        result.action = CommandLine::Action::UsageError;
        // A word longer than one character that starts with '-' is reported as an unknown option.
        // A bare "-" or any other word is an unexpected argument.
        result.error = (argument.size() > 1 && argument[0] == '-' ? "unknown option '" : "unexpected argument '") +
                       argument + "'";
        return result;
    }
    // With no arguments, every field keeps its default from CommandLine.
    return result;
}

std::string HelpText(const std::string& settings_file)
{
    // The settings path is inserted as given, between the description of what it holds and the
    // folder rule.
    return "Usage: quorvane [OPTION]...\n"
           "A puzzle collection in one 800 x 600 window: six kinds of game on square, hexagon\n"
           "and triangle grids, three difficulties each.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR  play with the pictures, sounds and main.dat in DIR\n"
           "  --scale N       show the window N times larger (1, 2 or 3) with sharp pixels;\n"
           "                  0 chooses by the screen: x2 or x3 on a large, dense display\n"
           "  -h, --help      show this help and exit\n"
           "  --version       show the version and exit\n"
           "\n"
           "Keys:\n"
           "  Left, Right     move the piece\n"
           "  Up              turn the piece (mosaics: move it up)\n"
           "  Down            move the piece down\n"
           "  Space           drop the piece (mosaics: place it; the mouse places it too)\n"
           "  F1              help panel\n"
           "  Esc, P, Pause   pause; any key goes on\n"
           "  F3              minimise the window\n"
           "\n"
           "Gamepad (any SDL knows; plug it in or out at any time):\n"
           "  D-pad, stick    move as the arrow keys do\n"
           "  A, B            turn the piece; in panels A answers OK or Yes, B cancels\n"
           "  X, Y            drop the piece\n"
           "  Start           pause;  Back  as Esc\n"
           "  A gamepad unplugged during play pauses the game.\n"
           "\n"
           "Settings, the best scores and the saved game are kept in\n"
           "  " +
           settings_file +
           "\n"
           "($XDG_DATA_HOME/quorvane, else ~/.local/share/quorvane).\n";
}

std::string VersionText()
{
    // The program name, the version text and a line feed.
    return std::string("quorvane ") + QV_VERSION + "\n";
}
