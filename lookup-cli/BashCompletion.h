// The bash completion of tarnwick-lookup, written from the option table and the message
// table: its options, the languages of --lang and every symbolic name, in any case.
#ifndef TARNWICK_LOOKUP_CLI_BASH_COMPLETION_H
#define TARNWICK_LOOKUP_CLI_BASH_COMPLETION_H

#include <string>

std::string BashCompletionScript();

#endif
