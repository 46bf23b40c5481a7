#include "cli/commands.h"

#include <nlohmann/json.hpp>

#include "design/contents.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "design/rle.h"
#include "design/track_file.h"
#include "platform/whole_file.h"

namespace flipwright::cli {

void Reporter::Fail(const std::string& message) {
  err << "flipwright-cli: " << message << '\n';
  failed = true;
}

bool WriteOutput(const std::string& output, const std::vector<uint8_t>& bytes, bool force,
                 Reporter& r) {
  try {
    platform::WriteWholeFile(output, bytes.data(), bytes.size(),
                             force ? platform::Overwrite::Allowed : platform::Overwrite::Never);
    return true;
  } catch (const platform::TargetExists&) {
    r.Fail(output + " already exists; nothing written (use --force to replace it)");
  } catch (const platform::FileWriteError& e) {
    r.Fail(e.what());
  }
  return false;
}

namespace {

bool ChecksumValid(const OpenedDesign& d) {
  const ByteStream& raw = d.RawData;
  const size_t body = raw.Size() > 4 ? raw.Size() - 4 : 0;
  return raw.Size() >= 4 && TrackChecksum(raw.Data(), body) -
                                    VersionConstant(d.State.FileVersion) ==
                                StoredChecksum(raw);
}

void PrintText(const std::string& file, const OpenedDesign& d, std::ostream& out) {
  out << file << '\n';
  out << "  ride type:  " << unsigned{d.RideType} << " " << RideTypeName(d.RideType) << '\n';
  if (d.RideType == kHedgeMaze) {
    out << "  maze:       " << d.State.ElementCount << " Maze Entries, largest x "
        << unsigned{d.State.MazeMaxX} << ", largest y " << unsigned{d.State.MazeMaxY}
        << ", direction " << unsigned{d.State.MazeDirection} << '\n';
  } else {
    out << "  elements:   " << d.State.ElementCount << " Track Elements\n";
  }
  out << "  version:    " << unsigned{d.State.FileVersion} << '\n';
  out << "  checksum:   " << (ChecksumValid(d) ? "valid" : "does not match") << '\n';
  out << "  size:       " << d.RawData.Size() << " bytes, " << d.TrackData.Size()
      << " decoded\n";
  if (d.Truncated) {
    out << "  damaged:    the last block runs past the end of the file\n";
  }
}

void PrintJson(const std::string& file, const OpenedDesign& d, std::ostream& out) {
  nlohmann::ordered_json j;
  j["file"] = file;
  j["size"] = d.RawData.Size();
  j["DecodedSize"] = d.TrackData.Size();
  j["FileVersion"] = d.State.FileVersion;
  j["ChecksumValid"] = ChecksumValid(d);
  j["Truncated"] = d.Truncated;
  j["RideType"] = d.RideType;
  j["RideTypeName"] = RideTypeName(d.RideType);
  j["ElementsOffset"] = d.State.ElementsOffset;
  j["ElementCount"] = d.State.ElementCount;
  if (d.RideType == kHedgeMaze) {
    j["MazeMaxX"] = d.State.MazeMaxX;
    j["MazeMaxY"] = d.State.MazeMaxY;
    j["MazeDirection"] = d.State.MazeDirection;
  }
  // Texts are bytes in the system's code page, not necessarily UTF-8: keep them readable
  // instead of failing on them.
  out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

void Info(const std::vector<std::string>& files, bool json, Reporter& r) {
  for (const std::string& file : files) {
    try {
      const OpenedDesign d = OpenTrackFile(file);
      if (json) {
        PrintJson(file, d, r.out);
      } else {
        PrintText(file, d, r.out);
      }
    } catch (const DesignError& e) {
      r.Fail(e.what());
    }
  }
}

void Decode(const std::string& file, const std::string& output, bool force, Reporter& r) {
  try {
    const OpenedDesign d = OpenTrackFile(file);
    WriteOutput(output, d.TrackData.Contents(), force, r);
  } catch (const DesignError& e) {
    r.Fail(e.what());
  }
}

void Encode(const std::string& file, const std::string& output, std::optional<int> fileVersion,
            bool force, Reporter& r) {
  try {
    ByteStream design;
    design.LoadFromFile(file);
    const uint8_t version = fileVersion ? static_cast<uint8_t>(*fileVersion)
                                        : SettleFileVersion(design, kVersionUndetermined);
    WriteOutput(output, EncodeTrackFile(design, version).Contents(), force, r);
  } catch (const DesignError& e) {
    r.Fail(e.what());
  }
}

}  // namespace flipwright::cli
