// The subcommands of flipwright-cli but mirror and reverse, whose batch writer is
// batch_writer.cpp: info, decode, encode, elements, plan and tracks.
#include "cli/commands.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_set>

#include "cli/batch_writer.h"
#include "cli/file_arguments.h"
#include "design/contents.h"
#include "design/errors.h"
#include "design/open_design.h"
#include "design/preview_picture.h"
#include "design/rle.h"
#include "design/save_design.h"
#include "design/sequel_design.h"
#include "design/track_file.h"
#include "mirror/batch.h"
#include "mirror/file_name.h"
#include "mirror/mirror.h"
#include "mirror/transform.h"
#include "platform/file_system.h"
#include "platform/whole_file.h"
#include "preview/element_list.h"
#include "preview/maze_plan.h"
#include "preview/plan_svg.h"
#include "preview/view_words.h"

namespace flipwright::cli {

void Reporter::Fail(const std::string& message) {
  // A name may hold characters that a terminal takes as controls, or that turn the text
  // around them: shown as they are, a name could read as another.
  Note(message);
  Failed = true;
}

void Reporter::Note(const std::string& message) {
  Err << "flipwright-cli: " << VisibleName(message) << '\n';
}

namespace {

// One JSON object a line. Texts are bytes in the system's code page, not necessarily UTF-8:
// kept readable instead of failing on them; and a name's direction controls are escaped as
// its control characters are, so that the line cannot read as another in a terminal.
std::string JsonText(const nlohmann::ordered_json& j) {
  return VisibleName(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "\\u", "");
}

// Writes bytes whole as output, replacing an existing file only when force is set, or to
// r.Out when output is "-". Reports and returns false on failure.
bool WriteOutput(const std::string& output, const std::vector<uint8_t>& bytes, bool force,
                 Reporter& r) {
  if (output == kStandardOutput) {
    r.Out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    r.Out.flush();
    if (!r.Out) {
      r.Fail("Cannot write to standard output");
      return false;
    }
    return true;
  }
  try {
    platform::WriteWholeFile(output, bytes.data(), bytes.size(), OverwriteOf(force));
    return true;
  } catch (const platform::TargetExists&) {
    r.Fail(RefusedText(output));
  } catch (const platform::FileWriteError& e) {
    r.Fail(e.what());
  }
  return false;
}

void PrintText(const std::string& file, const OpenedDesign& d,
               const std::optional<DesignPicture>& picture, std::ostream& out) {
  out << VisibleName(file) << '\n';
  out << "  ride type:  " << unsigned{d.RideType} << " " << DesignRideTypeName(d) << '\n';
  if (d.State.Format == DesignFormat::Sequel) {
    const SequelContents holds = CountSequelContents(d.TrackData, ReadSequelLists(d.TrackData));
    out << (d.RideType == kHedgeMaze ? "  maze:       " : "  elements:   ")
        << ElementCountText(d.RideType, d.State.ElementCount) << '\n';
    out << "  holds:      " << SequelContentsText(holds) << '\n';
  } else if (d.RideType == kHedgeMaze) {
    out << "  maze:       " << ElementCountText(d.RideType, d.State.ElementCount) << ", largest x "
        << unsigned{d.State.MazeMaxX} << ", largest y " << unsigned{d.State.MazeMaxY}
        << ", direction " << unsigned{d.State.MazeDirection} << '\n';
  } else {
    out << "  elements:   " << ElementCountText(d.RideType, d.State.ElementCount) << '\n';
  }
  out << "  version:    " << DesignVersionText(d) << '\n';
  out << "  " << kChecksumLabel << ":   "
      << (ChecksumValid(d) ? kChecksumValidText : kChecksumMismatchText) << '\n';
  out << "  size:       " << d.RawData.Size() << " bytes, " << d.TrackData.Size() << " decoded\n";
  // The checksum has its line above; every other note gets one of its own.
  for (const DesignNote& note : DesignNotes(d)) {
    if (note.Label != kChecksumLabel) {
      const std::string label = std::string(note.Label) + ":";
      out << "  " << label << std::string(label.size() < 12 ? 12 - label.size() : 1, ' ')
          << note.Text << '\n';
    }
  }
  out << "  picture:    ";
  if (!picture) {
    out << "none\n";
  } else if (picture->Fault.empty()) {
    out << VisibleName(platform::FileName(picture->Path)) << '\n';
  } else {
    out << VisibleName(PictureNotCarriedText(*picture)) << '\n';
  }
}

void PrintJson(const std::string& file, const OpenedDesign& d,
               const std::optional<DesignPicture>& picture, std::ostream& out) {
  nlohmann::ordered_json j;
  j["file"] = file;
  j["size"] = d.RawData.Size();
  j["DecodedSize"] = d.TrackData.Size();
  j["FileVersion"] = d.State.FileVersion;
  j["ChecksumValid"] = ChecksumValid(d);
  j["Truncated"] = d.Truncated;
  j["RideType"] = d.RideType;
  j["RideTypeName"] = DesignRideTypeName(d);
  j["ElementsOffset"] = d.State.ElementsOffset;
  j["ElementCount"] = d.State.ElementCount;
  // What a person reads of it, as the windows and the page show it.
  j["ElementCountText"] = ElementCountText(d.RideType, d.State.ElementCount);
  j["FileVersionText"] = DesignVersionText(d);
  j["Game"] = GameName(d.State.Format);
  nlohmann::ordered_json notes = nlohmann::ordered_json::array();
  for (const DesignNote& note : DesignNotes(d)) {
    notes.push_back(std::string(note.Label) + ": " + std::string(note.Text));
  }
  j["Notes"] = notes;
  if (d.State.Format == DesignFormat::Sequel) {
    const SequelContents c = CountSequelContents(d.TrackData, ReadSequelLists(d.TrackData));
    j["Holds"] = {{"EntrancesAndExits", c.EntrancesAndExits},
                  {"SmallObjects", c.SmallObjects},
                  {"Walls", c.Walls},
                  {"Paths", c.Paths},
                  {"LargeObjects", c.LargeObjects},
                  {"Banners", c.Banners},
                  {"OtherKinds", c.OtherKinds}};
    j["HoldsText"] = SequelContentsText(c);
  } else if (d.RideType == kHedgeMaze) {
    j["MazeMaxX"] = d.State.MazeMaxX;
    j["MazeMaxY"] = d.State.MazeMaxY;
    j["MazeDirection"] = d.State.MazeDirection;
  }
  j["PreviewPicture"] = picture ? nlohmann::ordered_json(picture->Path) : nullptr;
  if (picture && !picture->Fault.empty()) {
    j["PreviewPictureFault"] = picture->Fault;
  }
  out << JsonText(j) << '\n';
}

}  // namespace

void Info(const std::vector<std::string>& files, bool json, Reporter& r) {
  PictureFinder finder;
  for (const std::string& file : files) {
    try {
      const OpenedDesign d = OpenTrackFile(file);
      const std::optional<DesignPicture> picture = finder.PictureBeside(file);
      if (json) {
        PrintJson(file, d, picture, r.Out);
      } else {
        PrintText(file, d, picture, r.Out);
      }
    } catch (const DesignError& e) {
      r.Fail(e.what());
    }
  }
}

void Decode(const std::string& file, const std::string& output, bool force, Reporter& r) {
  try {
    const OpenedDesign d = OpenTrackFile(file);
    if (WriteOutput(output, d.TrackData.Contents(), force, r) &&
        d.State.Format == DesignFormat::FirstGame) {
      // encode settles the version from the flags byte, which a version 2 file does not
      // record: say how to get the same file back.
      const unsigned version = d.State.FileVersion;
      r.Note(file + " is file version " + std::to_string(version) +
             "; encode it with --file-version " + std::to_string(version) +
             " to keep that version");
    }
  } catch (const DesignError& e) {
    r.Fail(e.what());
  }
}

void Encode(const std::string& file, const std::string& output, std::optional<int> fileVersion,
            bool force, Reporter& r) {
  try {
    ByteStream design;
    design.LoadFromFile(file);
    if (HasPictureExtension(file) || IsPreviewPicture(design.Data(), design.Size())) {
      r.Fail(PictureNotADesignText(
          file, platform::ExistingSpelling(WithExtension(file, kDesignExtension))));
      return;
    }
    // The sequel closes every design with one constant; a body it would misread is not
    // closed as one of its designs.
    if (HasSequelDesignExtension(output)) {
      SequelLists lists;
      if (const std::string fault = SequelLayoutFault(design, lists); !fault.empty()) {
        r.Fail(file + " is not the body of a design of RollerCoaster Tycoon 2: " + fault);
      } else if (fileVersion && *fileVersion != kSequelFileVersion) {
        r.Fail(output + " is a design of RollerCoaster Tycoon 2, which has no file version " +
               std::to_string(*fileVersion) + ": leave --file-version out");
      } else {
        WriteOutput(output, EncodeTrackFile(design, kSequelFileVersion).Contents(), force, r);
      }
      return;
    }
    // A body without the long header is the first edition's; Added Attractions and Loopy
    // Landscapes share the long one, and a guess would change which game takes the file.
    const uint8_t flags = design.Size() > kFlagsOffset ? design.Data()[kFlagsOffset] : 0;
    if (!fileVersion && (flags & kLongHeaderFlag) != 0) {
      r.Fail(file +
             " has the long header that file versions 1 and 2 share; give --file-version 1 "
             "for " +
             FileVersionText(1) + " or --file-version 2 for " + FileVersionText(2));
      return;
    }
    const uint8_t version = fileVersion ? static_cast<uint8_t>(*fileVersion)
                                        : SettleFileVersion(design, kVersionUndetermined);
    WriteOutput(output, EncodeTrackFile(design, version).Contents(), force, r);
  } catch (const DesignError& e) {
    r.Fail(e.what());
  }
}

namespace {

nlohmann::ordered_json RowJson(const preview::ElementRow& row) {
  nlohmann::ordered_json j;
  j["Index"] = row.Index;
  j["Type"] = row.Type;
  j["Name"] = std::string(row.Name);
  j["Flags"] = row.Flags;
  return j;
}

nlohmann::ordered_json RowJson(const preview::MazeEntryRow& row) {
  nlohmann::ordered_json j;
  j["Index"] = row.Index;
  j["X"] = row.X;
  j["Y"] = row.Y;
  j["Word"] = row.Word;
  j["Kind"] = preview::EntryKindName(row.Kind);
  if (row.Kind == preview::EntryKind::Tile) {
    j["Walls"] = preview::WallNames(row.Word);
  } else {
    j["Side"] = preview::SideName(static_cast<uint8_t>(row.Word & 0xFF));
  }
  return j;
}

template <typename Row>
void PrintRows(const std::vector<Row>& rows, bool json, std::ostream& out) {
  for (const Row& row : rows) {
    if (json) {
      out << JsonText(RowJson(row)) << '\n';
    } else {
      out << preview::RowText(row) << '\n';
    }
  }
}

// Prints the rows after a transform, each paired with the row it came from: a changed line
// starts with "* ", and a line tells what its row came from where it moved or changed.
template <typename Row>
void PrintPairs(const std::vector<preview::RowPair<Row>>& pairs, bool json, std::ostream& out) {
  for (const auto& pair : pairs) {
    if (json) {
      nlohmann::ordered_json j = pair.After ? RowJson(*pair.After) : nlohmann::ordered_json();
      j["Changed"] = pair.Changed;
      if (pair.Moved()) {
        j["From"] = pair.Before->Index;
      }
      if ((pair.Changed || pair.Moved()) && pair.Before) {
        j["Was"] = RowJson(*pair.Before);
      }
      out << JsonText(j) << '\n';
      continue;
    }
    if (!pair.After) {
      continue;  // neither transform shortens a list
    }
    out << (pair.Changed ? preview::kChangedRowMark : preview::kUnchangedRowMark)
        << preview::RowText(*pair.After, pair);
    const std::string source = preview::SourceText(pair);
    if (!source.empty()) {
      out << "  (" << source << ")";
    }
    out << '\n';
  }
}

}  // namespace

namespace {

// The rows that rowsOf reads from the design, as opened or after the choice's command,
// paired with those before. Throws CannotTransform.
template <typename RowsOf>
void ListRows(const std::string& file, const OpenedDesign& d, RowsOf rowsOf, bool json,
              ListChoice choice, Reporter& r) {
  const auto before = rowsOf(d.TrackData, d.State);
  if (choice == ListChoice::AsOpened) {
    PrintRows(before, json, r.Out);
    return;
  }
  if (choice == ListChoice::Mirrored) {
    const TransformedDesign image = TransformDesign(d.TrackData, d.State, {Transform::Mirror});
    const auto after = rowsOf(image.TrackData, image.State);
    PrintPairs(preview::PairRows(before, after, preview::RowOrder::Kept), json, r.Out);
    if (!image.LeftOutNote.empty()) {
      r.Note(file + ": " + image.LeftOutNote);
    }
    return;
  }
  const TransformedDesign reversed = TransformDesign(d.TrackData, d.State, {Transform::Reverse});
  const auto after = rowsOf(reversed.TrackData, reversed.State);
  PrintPairs(preview::PairRows(before, after, preview::RowOrder::Reversed), json, r.Out);
  for (const std::string* note : {&reversed.ChainNote, &reversed.LeftOutNote}) {
    if (!note->empty()) {
      r.Note(file + ": " + *note);
    }
  }
}

}  // namespace

void Elements(const std::vector<std::string>& files, bool json, ListChoice choice, Reporter& r) {
  for (const std::string& file : files) {
    try {
      const OpenedDesign d = OpenTrackFile(file);
      // Several designs (a folder's) are told apart by a line that names each.
      if (files.size() > 1 && json) {
        nlohmann::ordered_json j;
        j["File"] = file;
        r.Out << JsonText(j) << '\n';
      } else if (files.size() > 1) {
        r.Out << VisibleName(file) << ":\n";
      }
      if (d.RideType == kHedgeMaze) {
        ListRows(file, d, preview::MazeEntryRows, json, choice, r);
      } else {
        ListRows(file, d, preview::TrackElementRows, json, choice, r);
      }
    } catch (const CannotTransform& e) {
      r.Fail(RefusalText(file, e));
    } catch (const HoldsNoDesign& e) {
      r.Fail(HoldsNoDesignText(file, e.Reason));
    } catch (const DesignError& e) {
      r.Fail(e.what());
    }
  }
}

void Plan(const std::string& file, const std::string& output, PlanChoice choice, bool force,
          Reporter& r) {
  try {
    OpenedDesign d = OpenTrackFile(file);
    if (d.RideType != kHedgeMaze) {
      r.Fail(file + " is not a hedge maze; try flipwright-cli elements");
      return;
    }
    const std::string name = platform::FileName(file);
    std::vector<preview::TitledPlan> plans;
    if (choice != PlanChoice::Mirrored) {
      plans.push_back({choice == PlanChoice::Both ? preview::AsOpenedTitle(name) : name,
                       preview::BuildMazePlan(d.TrackData, d.State)});
    }
    if (choice != PlanChoice::AsOpened) {
      const TransformedDesign image = TransformDesign(d.TrackData, d.State, {Transform::Mirror});
      plans.push_back({preview::MirrorImageTitle(platform::FileName(MadeName(file, image.Done))),
                       preview::BuildMazePlan(image.TrackData, image.State)});
    }
    const std::string svg = preview::PlanSvg(plans);
    WriteOutput(output, std::vector<uint8_t>(svg.begin(), svg.end()), force, r);
  } catch (const CannotTransform& e) {
    r.Fail(RefusalText(file, e));
  } catch (const HoldsNoDesign& e) {
    r.Fail(HoldsNoDesignText(file, e.Reason));
  } catch (const DesignError& e) {
    r.Fail(e.what());
  }
}

void Tracks(platform::TrackFolderSearch& search, bool json, Reporter& r) {
  const platform::TrackFolderList list = search.AllTrackFolders();
  if (list.KeyError) {
    r.Note(*list.KeyError);
  }
  for (const platform::FoundTrackFolder& f : list.Folders) {
    if (json) {
      nlohmann::ordered_json j;
      j["Folder"] = f.Folder;
      j["Source"] = platform::SourceName(f.Source);
      j["Via"] = f.Via;
      j["Game"] = platform::GameName(f.Game);
      r.Out << JsonText(j) << '\n';
    } else {
      r.Out << VisibleName(f.Folder) << "  (" << platform::GameName(f.Game) << "; "
            << platform::SourceName(f.Source) << ": " << f.Via << ")\n";
    }
  }
  if (list.Folders.empty()) {
    r.Fail("no Tracks folder of either game found");
  }
}

}  // namespace flipwright::cli
