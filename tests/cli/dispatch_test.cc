// The dispatch name: lower-cased by the full Unicode mapping, then compared byte for byte.
#include "cli/dispatch.h"

#include <gtest/gtest.h>

namespace quillmar {
namespace {

TEST(Dispatch, LowerCasesByTheFullUnicodeMapping) {
  struct Case {
    const char* name;
    const char* want;
  };
  const Case cases[] = {
      {"compile", "compile"},
      {"NEW", "new"},
      // Capital I with dot above becomes two characters, i and U+0307.
      {"\xc4\xb0nit", "i\xcc\x87nit"},
      // Capital sigma is final only after a cased letter and with none after it.
      {"\xce\x91\xce\xa3", "\xce\xb1\xcf\x82"},
      {"\xce\xa3\xce\x91", "\xcf\x83\xce\xb1"},
      {"\xce\xa3", "\xcf\x83"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lower_cased_name(c.name), c.want);
  }
}

TEST(Dispatch, OnlyTheThreeNamesLeadAnywhere) {
  EXPECT_EQ(road_for(lower_cased_name("compile")), Road::Compile);
  EXPECT_EQ(road_for(lower_cased_name("COMPILE")), Road::Compile);
  EXPECT_EQ(road_for(lower_cased_name("init")), Road::Project);
  EXPECT_EQ(road_for(lower_cased_name("new")), Road::Project);
  // The dotted capital I lower-cases to more than "i": no road.
  EXPECT_EQ(road_for(lower_cased_name("\xc4\xb0nit")), Road::None);
  for (const char* other : {"help", "create", "", "compile ", "Compile"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(road_for(other), Road::None);
  }
}

}  // namespace
}  // namespace quillmar
