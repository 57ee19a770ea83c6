// Command-line parsing and the texts of --help and --version.
#include "shell/CommandLine.h"

#ifndef QV_VERSION
#define QV_VERSION "unknown"
#endif

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    const std::string data_option = "--data-dir";
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            result.action = CommandLine::Action::ShowHelp;
            return result;
        }
        if (argument == "--version") {
            result.action = CommandLine::Action::ShowVersion;
            return result;
        }
        if (argument == data_option || argument.rfind(data_option + "=", 0) == 0) {
            std::string folder;
            if (argument == data_option) {
                if (i + 1 == arguments.size()) {
                    result.action = CommandLine::Action::UsageError;
                    result.error = "option --data-dir needs a folder";
                    return result;
                }
                folder = arguments[++i];
            } else {
                folder = argument.substr(data_option.size() + 1);
            }
            if (folder.empty()) {
                result.action = CommandLine::Action::UsageError;
                result.error = "option --data-dir needs a folder";
                return result;
            }
            result.data_folder = folder;
            continue;
        }
        result.action = CommandLine::Action::UsageError;
        result.error = (argument.size() > 1 && argument[0] == '-' ? "unknown option '" : "unexpected argument '") +
                       argument + "'";
        return result;
    }
    return result;
}

std::string HelpText(const std::string& settings_file)
{
    return "Usage: quorvane [OPTION]...\n"
           "A puzzle collection in one 800 x 600 window: six kinds of game on square, hexagon\n"
           "and triangle grids, three difficulties each.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR  play with the pictures, sounds and main.dat in DIR\n"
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
           "Settings, the best scores and the saved game are kept in\n"
           "  " +
           settings_file +
           "\n"
           "($XDG_DATA_HOME/quorvane, else ~/.local/share/quorvane).\n";
}

std::string VersionText()
{
    return std::string("quorvane ") + QV_VERSION + "\n";
}
