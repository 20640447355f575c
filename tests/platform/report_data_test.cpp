/*
 * Checks the in-memory table behind a report: fields are declared first, rows are appended, and
 * values go into the newest row. Reading is lenient and gives no value for what is absent, while
 * writing throws ReportDataError.
 */
#include "platform/report_data.h"

#include <gtest/gtest.h>

using platform::ReportData;
using platform::ReportDataError;

TEST(ReportData, FieldsByNameInAnyCaseRowsInOrder) {
  ReportData d;
  d.add_field("vel_pontoN");
  d.add_field("processoTLamin");
  for (const char* v : {"3", "1", "2"}) {
    d.add_row();
    d.set("VEL_PONTON", std::string(v));
  }
  // Lands in row 2, the last one added, so the same field in row 0 stays null.
  d.set("processoTlamin", std::string("x"));
  ASSERT_EQ(d.row_count(), 3u);
  EXPECT_EQ(d.value(0, "vel_PontoN"), "3");
  EXPECT_EQ(d.value(1, "vel_pontoN"), "1");
  EXPECT_EQ(d.value(2, "vel_pontoN"), "2");
  EXPECT_FALSE(d.value(0, "processoTLamin").has_value());  // never set: null
  EXPECT_EQ(d.value(2, "processotlamin"), "x");
  EXPECT_FALSE(d.value(0, "nenhum").has_value());
  EXPECT_FALSE(d.value(7, "vel_pontoN").has_value());
}

TEST(ReportData, RefusesWhatTheTableCannotHold) {
  ReportData d;
  d.add_field("a", 3);
  // Names that differ just in case are the same field, so this is a duplicate.
  EXPECT_THROW(d.add_field("A"), ReportDataError);
  EXPECT_THROW(d.set("a", std::string("x")), ReportDataError);  // no row yet
  d.add_row();
  d.set("a", std::string("ção"));  // three characters in five bytes
  EXPECT_THROW(d.set("a", std::string("abcd")), ReportDataError);
  EXPECT_EQ(d.value(0, "a"), "ção");  // the refused value leaves the field as it was
  EXPECT_THROW(d.set("b", std::string("1")), ReportDataError);
  // Writing nullopt puts the field back to null, which is not the same as an empty text.
  d.set("a", std::nullopt);
  EXPECT_FALSE(d.value(0, "a").has_value());
}
