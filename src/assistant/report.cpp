/*
 * Formats the report's folder name, its about text and the status notes purely from the values
 * passed in, touching neither files nor the clock.
 */
#include "assistant/report.h"

#include <cstdio>

namespace marlovex {

// Zero-padded fields, largest unit first, make the names sort by time.
std::string ReportFolderName(const LocalTime& t) {
  char name[48] = {};
  std::snprintf(name, sizeof name, "marlovex-report-%04d%02d%02d-%02d%02d%02d", t.year, t.month,
                t.day, t.hour, t.minute, t.second);
  return name;
}

std::string LocalTimeText(const LocalTime& t) {
  char text[32] = {};
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::string AboutText(const ReportFacts& facts) {
  // Each later entry brings its own leading newline, so the magic stays alone on the first line.
  std::string text(kReportMagic);
  text += "\nversion ";
  text += facts.version;
  text += "\nwindows " + facts.windows_version;
  text += "\ndpi " + std::to_string(facts.dpi);
  text += "\ntime " + LocalTimeText(facts.time);
  text += "\nclock " + std::to_string(facts.clock_ms);
  // The key is left out when nothing crashed, so its presence marks a crash report.
  if (!facts.crashed.empty()) text += "\ncrashed " + facts.crashed;
  text += "\n";
  return text;
}

StatusEvent ReportSaved(std::u16string_view folder) {
  return {StatusKind::kNote, {}, 0, 0, false, u"诊断信息已保存到 " + std::u16string(folder)};
}

StatusEvent LastRunCrashed(std::u16string_view folder) {
  return {
      StatusKind::kNote, {}, 0, 0, false, u"上次运行意外退出，报告在 " + std::u16string(folder)};
}

StatusEvent ReportNotSaved() { return {StatusKind::kNote, {}, 0, 0, false, u"无法保存诊断信息"}; }

}  // namespace marlovex
