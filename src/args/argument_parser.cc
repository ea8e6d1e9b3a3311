// Parsing the arguments left to right: subcommands, options with their values, help and version.
#include "args/argument_parser.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "args/help_page.h"
#include "args/jaro.h"
#include "args/parse_error.h"
#include "unicode/unicode.h"

namespace quillmar {
namespace {

// Where the parse stands: the next argument, the commands chosen so far, the values given.
struct ParseState {
  // Held by reference, so the state must not outlive the caller's vector; parse_arguments keeps
  // both within one call.
  const std::vector<std::string>& arguments;
  std::size_t next = 1;  // the program's path is never parsed
  // Starts with the top command, and choosing a subcommand pushes it; nothing pops, so back() is
  // always the command whose options and subcommands are looked up next.
  CommandPath path;
  // take_value rejects a second value for an id already stored here, so each id appears at most
  // once.
  std::vector<ParsedValue> given{};  // in the order given
  // Set by the first "--"; from then on every argument, a second "--" included, goes to
  // parse_word_after_double_dash.
  bool after_double_dash = false;
};

using Step = std::optional<ParseFailure>;

// The path is never empty: parse_arguments seeds it with the top command and it only grows.
const CommandDefinition& current_command(const ParseState& state) { return *state.path.back(); }

// Errors get FailureKind::UsageError, which exit_after_failure prints to the error stream with
// status 2.
ParseFailure usage_error(ErrorReport report) {
  return {FailureKind::UsageError, report_text(report)};
}

// A message with no notes, followed by the usage line of the given path.
ParseFailure error_with_usage(const CommandPath& path, StyledText message) {
  return usage_error({std::move(message), {}, usage_line(path)});
}

// Appended after the command's own options, so an own option with the flag 'h' or the long name
// "help" is found first by option_flagged and option_named, which return the first match.
OptionDefinition help_option() {
  return {.id = "help",
          .long_name = "help",
          .short_flag = U'h',
          .help = "Print help",
          .action = OptionAction::ShowHelp};
}

OptionDefinition version_option() {
  return {.id = "version",
          .long_name = "version",
          .short_flag = U'V',
          .help = "Print version",
          .action = OptionAction::ShowVersion};
}

// Its kind makes parse_word hand the remaining arguments to parse_help_words; the positional only
// shows on its help page and usage line.
CommandDefinition help_subcommand() {
  return {.name = "help",
          .about = "Print this message or the help of the given subcommand(s)",
          .positional = PositionalDefinition{.id = "subcommand",
                                             .value_name = "COMMAND",
                                             .help = "Print help for the subcommand(s)"},
          .kind = CommandKind::HelpCommand};
}

// ---- Looking names up ------------------------------------------------------------

bool names_command(const CommandDefinition& command, std::string_view word) {
  // Exact byte comparison against the name, then against each hidden alias.
  return command.name == word || std::find(command.hidden_aliases.begin(),
                                           command.hidden_aliases.end(),
                                           word) != command.hidden_aliases.end();
}

const CommandDefinition* subcommand_named(const CommandDefinition& command,
                                          std::string_view word) {
  for (const CommandDefinition& subcommand : command.subcommands) {
    // The first match in definition order wins; the automatic help subcommand is appended last, so
    // a defined subcommand named "help" is chosen before it.
    if (names_command(subcommand, word)) return &subcommand;
  }
  return nullptr;
}

const CommandDefinition* subcommand_flagged(const CommandDefinition& command, char32_t flag) {
  for (const CommandDefinition& subcommand : command.subcommands) {
    if (subcommand.short_flag == flag) return &subcommand;
  }
  return nullptr;
}

// Long names first, each followed by its hidden aliases: the order in which suggestions are tried.
std::vector<std::pair<std::string_view, const OptionDefinition*>> long_names(
    const CommandDefinition& command) {
  // The views point into the command's strings and stay valid only as long as the command does.
  std::vector<std::pair<std::string_view, const OptionDefinition*>> names;
  for (const OptionDefinition& option : command.options) {
    names.emplace_back(option.long_name, &option);
    for (const std::string& alias : option.hidden_aliases) names.emplace_back(alias, &option);
  }
  return names;
}

const OptionDefinition* option_named(const CommandDefinition& command, std::string_view name) {
  for (const auto& [long_name, option] : long_names(command)) {
    // Aliases match as well as long names, and the first pair in long_names order wins.
    if (long_name == name) return option;
  }
  return nullptr;
}

const OptionDefinition* option_flagged(const CommandDefinition& command, char32_t flag) {
  for (const OptionDefinition& option : command.options) {
    if (option.short_flag == flag) return &option;
  }
  return nullptr;
}

const OptionDefinition* option_with_id(const CommandDefinition& command, std::string_view id) {
  for (const OptionDefinition& option : command.options) {
    // Maps a stored value back to its definition; null when the id belongs to no option of this
    // command.
    if (option.id == id) return &option;
  }
  return nullptr;
}

// ---- Suggestions -------------------------------------------------------------------

struct SimilarOption {
  std::string_view name;  // the long name or alias that was similar
  const OptionDefinition* option;
};

// The most similar qualifying long name; of equally similar ones, the first.
std::optional<SimilarOption> most_similar_option(const CommandDefinition& command,
                                                 std::string_view typed) {
  std::optional<SimilarOption> best;
  // Starting at the threshold with a strict comparison keeps out a name at exactly 7/10, and a
  // later tie never replaces an earlier best, so the first of equally similar names is kept.
  Similarity best_similarity = kSuggestionThreshold;
  for (const auto& [name, option] : long_names(command)) {
    const Similarity similarity = jaro_similarity(typed, name);
    if (similarity > best_similarity) {
      best = SimilarOption{name, option};
      best_similarity = similarity;
    }
  }
  return best;
}

// Qualifying subcommand names and aliases, least similar first, ties in definition order.
std::vector<std::string_view> similar_subcommands(const CommandDefinition& command,
                                                  std::string_view typed) {
  std::vector<std::pair<Similarity, std::string_view>> found;
  for (const CommandDefinition& subcommand : command.subcommands) {
    // The name comes before the aliases, so on a tie the name is listed first.
    std::vector<std::string_view> names{subcommand.name};
    names.insert(names.end(), subcommand.hidden_aliases.begin(), subcommand.hidden_aliases.end());
    for (std::string_view name : names) {
      const Similarity similarity = jaro_similarity(typed, name);
      if (similarity > kSuggestionThreshold) found.emplace_back(similarity, name);
    }
  }
  // Ascending and stable: a name at 9/10 follows one at 8/10, so the most similar name is listed
  // last.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string_view> names;
  for (const auto& entry : found) names.push_back(entry.second);
  return names;
}

// The usage shown with a suggested option: the usage name and, once each, the required
// options, the options given so far and the suggested one.
StyledText suggestion_usage(const ParseState& state, const OptionDefinition* suggested) {
  const CommandDefinition& command = current_command(state);
  std::vector<const OptionDefinition*> listed;
  const auto list = [&listed](const OptionDefinition* option) {
    // Null pointers and options already listed are skipped, so each option appears once, in the
    // order required, given, suggested.
    if (option && std::find(listed.begin(), listed.end(), option) == listed.end()) {
      listed.push_back(option);
    }
  };
  for (const OptionDefinition& option : command.options) {
    if (option.required) list(&option);
  }
  // A value given for an option of an earlier command on the path has no definition in the current
  // command; option_with_id returns null for it and list skips it.
  for (const ParsedValue& value : state.given) list(option_with_id(command, value.id));
  // Listed last; when unknown_long_option finds it in a later subcommand, it is not an option of
  // the current command.
  list(suggested);
  StyledText usage = usage_name(state.path);
  for (const OptionDefinition* option : listed) {
    append(usage, " ");
    append(usage, long_form(*option));
  }
  return usage;
}

// ---- Steps -------------------------------------------------------------------------

ParseFailure help_for(const CommandPath& path) { return {FailureKind::Help, help_page(path)}; }

ParseFailure version_line(const CommandDefinition& command) {
  StyledText line;
  // Plain text: display_name, a space, the version and one line break.
  append(line, command.display_name + " " + command.version + "\n");
  return {FailureKind::Version, std::move(line)};
}

// The help subcommand: each word names a subcommand of the command reached so far.
ParseFailure parse_help_words(ParseState& state) {
  // Words are resolved from the top command, not from the command reached before "help": for "tool
  // help run", reached becomes {tool, run} and run's help page is returned.
  CommandPath reached{state.path.front()};
  // Every remaining argument is consumed, options included, so "--x" here is looked up as a
  // subcommand name.
  for (; state.next < state.arguments.size(); ++state.next) {
    const std::string& word = state.arguments[state.next];
    if (!unicode::is_valid_utf8(word)) return error_with_usage(reached, invalid_utf8());
    // The help subcommand is itself a subcommand of the command it sits in, so "tool help help"
    // gives its own page.
    const CommandDefinition* subcommand = subcommand_named(*reached.back(), word);
    if (!subcommand) return error_with_usage(reached, unrecognized_subcommand(word));
    reached.push_back(subcommand);
  }
  // With no words after "help", this is the help page of the top command.
  return help_for(reached);
}

// The value of an option: attached to it, or the next argument unless that is another option.
Step take_value(ParseState& state, const OptionDefinition& option,
                std::optional<std::string_view> attached) {
  std::string value;
  // An attached value is taken as it stands, even when empty, as with "--name=".
  if (attached) {
    value = *attached;
  } else {
    const bool has_next = state.next < state.arguments.size();
    const std::string_view next = has_next ? std::string_view(state.arguments[state.next]) : "";
    // A lone "-" counts as a value, but "-5" or "--x" is treated as an option and the value counts
    // as missing.
    if (!has_next || (next.size() > 1 && next.front() == '-')) {
      // This report has no usage line, unlike the other option errors.
      return usage_error({value_required(option), {}, std::nullopt});
    }
    if (!unicode::is_valid_utf8(next)) return error_with_usage(state.path, invalid_utf8());
    value = next;
    // The value is consumed so the main loop does not parse it as an argument.
    ++state.next;
  }
  // The duplicate check comes after the value is read, so "--n a --n b" fails on the second with
  // "b" already consumed.
  if (std::any_of(state.given.begin(), state.given.end(),
                  [&option](const ParsedValue& given) { return given.id == option.id; })) {
    return error_with_usage(state.path, used_multiple_times(option));
  }
  state.given.push_back({option.id, std::move(value)});
  return std::nullopt;
}

Step apply_option(ParseState& state, const OptionDefinition& option,
                  std::optional<std::string_view> attached) {
  // Checked before the action, so "--help=x" is an error rather than a help page.
  if (option.action != OptionAction::TakeValue && attached) {
    return error_with_usage(state.path, unexpected_value(*attached, option));
  }
  switch (option.action) {
    // Help and version end the parse at once and later arguments are never read; the page is that
    // of the current command, so "tool run --help" shows run's page.
    case OptionAction::ShowHelp: return help_for(state.path);
    case OptionAction::ShowVersion: return version_line(current_command(state));
    case OptionAction::TakeValue: return take_value(state, option, attached);
  }
  return std::nullopt;
}

// A long option that the command does not have, with the most similar one if any.
ParseFailure unknown_long_option(const ParseState& state, std::string_view typed) {
  const CommandDefinition& command = current_command(state);
  // The message shows the typed name without any "=value" part.
  StyledText message = unexpected_argument("--" + std::string(typed));
  if (std::optional<SimilarOption> similar = most_similar_option(command, typed)) {
    return usage_error({std::move(message), {note_similar_option(similar->name)},
                        suggestion_usage(state, similar->option)});
  }
  // Perhaps it belongs to a subcommand named further on.
  for (std::size_t later = state.next; later < state.arguments.size(); ++later) {
    const CommandDefinition* subcommand = subcommand_named(command, state.arguments[later]);
    if (!subcommand) continue;
    if (std::optional<SimilarOption> similar = most_similar_option(*subcommand, typed)) {
      return usage_error({std::move(message),
                          {note_similar_subcommand_option(subcommand->name, similar->name)},
                          suggestion_usage(state, similar->option)});
    }
  }
  return error_with_usage(state.path, std::move(message));
}

// "--name", "--name=value": the text after the two dashes.
Step parse_long_option(ParseState& state, std::string_view text) {
  // Split at the first '=': "a=b=c" gives name "a" and value "b=c"; without '=', attached stays
  // empty and take_value may read the next argument.
  const std::size_t equals = text.find('=');
  const std::string_view name = text.substr(0, equals);
  std::optional<std::string_view> attached;
  if (equals != std::string_view::npos) attached = text.substr(equals + 1);
  const OptionDefinition* option = option_named(current_command(state), name);
  if (!option) return unknown_long_option(state, name);
  return apply_option(state, *option, attached);
}

// "-n", "-nvalue", "-n=value", "-c" choosing a subcommand: the text after the dash.
Step parse_short_flags(ParseState& state, std::string_view flags) {
  // The current command is looked up again for each character, because a subcommand flag earlier
  // in the cluster changes it: with r choosing a subcommand, "-rn" looks n up in that subcommand.
  for (std::size_t offset = 0; offset < flags.size();) {
    const unicode::Decoded decoded = unicode::decode_at(flags, offset);
    offset += decoded.length;
    const CommandDefinition& command = current_command(state);
    if (const OptionDefinition* option = option_flagged(command, decoded.code_point)) {
      std::optional<std::string_view> attached;
      // Any option ends the cluster: a value option takes the rest as its value, while help and
      // version end the parse.
      if (option->action == OptionAction::TakeValue && offset < flags.size()) {
        std::string_view rest = flags.substr(offset);
        // Only one '=' is removed: "-n=5" gives "5", "-n==5" gives "=5" and "-n=" gives an empty
        // value.
        if (rest.front() == '=') rest.remove_prefix(1);
        attached = rest;
      }
      return apply_option(state, *option, attached);
    }
    // Options are tried first, so an option sharing a subcommand's flag wins.
    if (const CommandDefinition* subcommand = subcommand_flagged(command, decoded.code_point)) {
      state.path.push_back(subcommand);
      continue;
    }
    // offset is already past the character, so stepping back by its length recovers exactly its
    // bytes.
    const std::string flag = "-" + std::string(flags.substr(offset - decoded.length,
                                                             decoded.length));
    return error_with_usage(state.path, unexpected_argument(flag));
  }
  return std::nullopt;
}

// A word in the place of a subcommand name, or a stray word inside a subcommand.
Step parse_word(ParseState& state, const std::string& word) {
  const CommandDefinition& command = current_command(state);
  // A command with no subcommands accepts no words.
  if (command.subcommands.empty()) {
    return error_with_usage(state.path, unexpected_argument(word));
  }
  if (const CommandDefinition* subcommand = subcommand_named(command, word)) {
    // The help subcommand takes over every remaining argument and always ends the parse.
    if (subcommand->kind == CommandKind::HelpCommand) return parse_help_words(state);
    // From here on, options are looked up in the subcommand only.
    state.path.push_back(subcommand);
    return std::nullopt;
  }
  std::vector<StyledText> notes;
  const std::vector<std::string_view> similar = similar_subcommands(command, word);
  // Notes appear only when some name is similar; the pass-as-value note uses the usage name
  // rendered without styles.
  if (!similar.empty()) {
    notes.push_back(note_similar_subcommands(similar));
    notes.push_back(note_pass_as_value(render(usage_name(state.path), false), word));
  }
  return usage_error({unrecognized_subcommand(word), std::move(notes), usage_line(state.path)});
}

// After "--" every word is a value, and no command here takes values.
Step parse_word_after_double_dash(const ParseState& state, const std::string& word) {
  std::vector<StyledText> notes;
  if (subcommand_named(current_command(state), word)) notes.push_back(note_remove_double_dash(word));
  return usage_error({unexpected_argument(word), std::move(notes), usage_line(state.path)});
}

Step parse_argument(ParseState& state, const std::string& argument) {
  // Every argument is checked before any lookup, even after "--".
  if (!unicode::is_valid_utf8(argument)) return error_with_usage(state.path, invalid_utf8());
  if (state.after_double_dash) return parse_word_after_double_dash(state, argument);
  const std::string_view text = argument;
  // Compared before the prefix test below, which "--" would also pass.
  if (text == "--") {
    state.after_double_dash = true;
    return std::nullopt;
  }
  if (text.starts_with("--")) return parse_long_option(state, text.substr(2));
  // A lone "-" is too short to be a flag cluster and goes on as a word.
  if (text.size() > 1 && text.front() == '-') return parse_short_flags(state, text.substr(1));
  return parse_word(state, argument);
}

// The end of the arguments: required options checked, defaults filled in.
ParseOutcome finish(const ParseState& state) {
  // Only the last command on the path is checked and collected; values given for options of
  // earlier commands do not appear in parsed.
  const CommandDefinition& command = current_command(state);
  std::vector<const OptionDefinition*> missing;
  ParsedCommandLine parsed;
  for (const OptionDefinition& option : command.options) {
    if (option.action != OptionAction::TakeValue) continue;
    const auto given = std::find_if(state.given.begin(), state.given.end(),
                                    [&option](const ParsedValue& v) { return v.id == option.id; });
    if (given != state.given.end()) {
      // Values come out in definition order, not in the order they were given.
      parsed.values.values.push_back(*given);
    } else if (option.default_value) {
      // A default is used before required is looked at, so a required option with a default is
      // never missing.
      parsed.values.values.push_back({option.id, *option.default_value});
    } else if (option.required) {
      missing.push_back(&option);
    }
  }
  // All missing options are reported together in one error.
  if (!missing.empty()) return error_with_usage(state.path, missing_required(missing));
  // Only the first subcommand below the top is named: for "tool a b" it is "a".
  if (state.path.size() > 1) parsed.subcommand = state.path[1]->name;
  return parsed;
}

// The parser's own items: -h/--help on every defined command, -V/--version where there is a
// version, and the help subcommand beside other subcommands.
CommandDefinition with_automatic_items(CommandDefinition command) {
  // Subcommands are processed first, so the help subcommand appended below is never processed and
  // gets no -h.
  for (CommandDefinition& subcommand : command.subcommands) {
    subcommand = with_automatic_items(std::move(subcommand));
  }
  if (command.kind == CommandKind::Defined) command.options.push_back(help_option());
  // Each command, subcommands included, needs its own version text to get -V.
  if (!command.version.empty()) command.options.push_back(version_option());
  // Added only where subcommands exist, after the defined ones.
  if (!command.subcommands.empty()) command.subcommands.push_back(help_subcommand());
  return command;
}

}  // namespace

ParseOutcome parse_arguments(const CommandDefinition& definition,
                             const std::vector<std::string>& arguments) {
  // The path points into this copy, so it has to stay alive for the whole parse.
  const CommandDefinition command = with_automatic_items(definition);
  ParseState state{.arguments = arguments, .path = {&command}};
  while (state.next < arguments.size()) {
    // next is advanced before the argument is handled, so take_value finds the following argument
    // at state.next.
    const std::string& argument = arguments[state.next++];
    // The first help page, version line or error ends the parse.
    if (Step failure = parse_argument(state, argument)) return std::move(*failure);
  }
  return finish(state);
}

void exit_after_failure(const ParseFailure& failure) {
  // Help and version go to standard output with status 0, errors to standard error with status 2.
  const bool is_error = failure.kind == FailureKind::UsageError;
  // Whether to colour is decided for the stream that is actually written.
  const platform::Stream stream = is_error ? platform::Stream::Error : platform::Stream::Output;
  // The page or report is all that is left to do; a failed write changes no status.
  (void)platform::try_print(stream, render(failure.text, colour_wanted(stream)));
  platform::exit_process(is_error ? 2 : 0);
}

}  // namespace quillmar
