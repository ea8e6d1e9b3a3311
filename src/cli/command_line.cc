// The definition of the program's command line: its commands, options and their texts.
#include "cli/command_line.h"

#include <utility>

namespace quillmar {
namespace {

// Shared by new and init, so both take the same required --name/-n option under the id "name".
OptionDefinition name_option() {
  return {.id = "name",
          .long_name = "name",
          .short_flag = U'n',
          .required = true,
          .help = "Enter your project name."};
}

// The id is the key that value_of looks up; compile_file asks for "input_file" and "output_file",
// so renaming an id here means renaming it there too.
OptionDefinition path_option(std::string id, std::string long_name, char32_t short_flag,
                             std::vector<std::string> hidden_aliases, std::string default_value,
                             std::string help) {
  return {.id = std::move(id),
          .long_name = std::move(long_name),
          .short_flag = short_flag,
          .hidden_aliases = std::move(hidden_aliases),
          .default_value = std::move(default_value),
          .help = std::move(help)};
}

}  // namespace

// Designated initializers must name fields in the struct's declaration order, and every field not
// named keeps its default.
CommandDefinition build_command_line() {
  // The parser reports the chosen subcommand by its own name, never an alias, so "create" still
  // reaches road_for as "new".
  CommandDefinition new_command{
      .name = "new",
      .short_flag = U'n',
      .hidden_aliases = {"create"},
      .about = "Create new project folder with relevant files for quick start.",
      .options = {name_option()}};
  CommandDefinition init_command{
      .name = "init",
      .short_flag = U'i',
      .about = "Initialize new project folder with relevant files for quick start.",
      .options = {name_option()}};
  // These defaults are the same paths that compile_file falls back to when a value is missing;
  // changing one side alone lets them differ.
  CommandDefinition compile_command{
      .name = "compile",
      .short_flag = U'c',
      .about = "Compile your Pascal program to Javascript code which can be executed in the web "
               "browsers.",
      .options = {path_option("input_file", "input", U'i', {"pas", "pascal"}, "./quillmar.pas",
                              "Pascal file path needed to be compiled"),
                  path_option("output_file", "output", U'o', {"js", "javascript"},
                              "./dist/index.js",
                              "Javascript file path where compiled file should be placed.")}};
  return {.name = "quillmar",
          .about = "Compile your Pascal program to Javascript",
          .subcommands = {std::move(new_command), std::move(init_command),
                          std::move(compile_command)},
          .display_name = "Brevantor",
          .version = "v0.0.3"};
}

}  // namespace quillmar
