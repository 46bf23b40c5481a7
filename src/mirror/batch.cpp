// The batch rule: which designs are left as they are, and the numbered names of the rest.
#include "mirror/batch.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "mirror/file_name.h"
#include "platform/file_system.h"

namespace flipwright {

Digest DigestOf(const uint8_t* data, size_t size) {
  // Eight bytes a step, each step mixed through a multiply and a rotation (as FNV mixes a
  // byte), beside the size: two different files agree by chance about once in 2^64, which
  // at worst leaves one design unmade, and never writes a wrong one. A byte a step cost a
  // batch of designs a tenth of its time.
  constexpr uint64_t kPrime = 0x9E3779B97F4A7C15ULL;
  uint64_t hash = 0xcbf29ce484222325ULL;
  const auto step = [&](uint64_t word) {
    hash = (hash ^ word) * kPrime;
    hash ^= hash >> 29;
  };
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, data + i, 8);
    step(word);
  }
  uint64_t tail = 0;
  if (i < size) {
    std::memcpy(&tail, data + i, size - i);
  }
  step(tail);
  return {hash, size};
}

namespace {

struct DigestKey {
  size_t operator()(const Digest& d) const { return static_cast<size_t>(d.Hash ^ (d.Size << 1)); }
};

}  // namespace

std::vector<BatchPlace> PlaceBatch(const std::vector<BatchDesign>& designs) {
  std::vector<BatchPlace> places(designs.size());
  // The designs whose transform writes each set of bytes, in order.
  std::unordered_map<Digest, std::vector<size_t>, DigestKey> makers;
  for (size_t i = 0; i < designs.size(); ++i) {
    if (designs[i].Made) {
      makers[*designs[i].Made].push_back(i);
    }
  }
  const auto makersOf = [&](size_t i) -> const std::vector<size_t>* {
    const auto found = makers.find(designs[i].Bytes);
    return found == makers.end() ? nullptr : &found->second;
  };
  const auto madeName = [&](size_t j) {
    return designs[j].Outputs.empty() ? std::string()
                                      : SameNameKey(platform::FileName(designs[j].Outputs[0]));
  };
  // First the files an earlier run wrote: each under the made name of the design it is made
  // from.
  for (size_t i = 0; i < designs.size(); ++i) {
    if (const std::vector<size_t>* from = makersOf(i)) {
      const std::string name = SameNameKey(platform::FileName(designs[i].File));
      for (size_t j : *from) {
        if (j != i && madeName(j) == name && places[j].MadeFrom != i) {
          places[i].MadeFrom = j;
          break;
        }
      }
    }
  }
  // Then any other copy of what a design before it makes.
  for (size_t i = 0; i < designs.size(); ++i) {
    if (places[i].MadeFrom) {
      continue;
    }
    if (const std::vector<size_t>* from = makersOf(i)) {
      for (size_t j : *from) {
        if (j >= i) {
          break;
        }
        if (!places[j].MadeFrom) {
          places[i].MadeFrom = j;
          break;
        }
      }
    }
  }
  // The names, in order: the first numbered names free of every made file before.
  std::unordered_map<std::string, size_t> taken;
  for (size_t i = 0; i < designs.size(); ++i) {
    BatchPlace& place = places[i];
    if (place.MadeFrom || !designs[i].Made) {
      continue;
    }
    const auto takerOf = [&](const std::vector<std::string>& names) -> std::optional<size_t> {
      for (const std::string& name : names) {
        if (const auto found = taken.find(SameNameKey(name)); found != taken.end()) {
          return found->second;
        }
      }
      return std::nullopt;
    };
    place.Outputs = designs[i].Outputs;
    if (const std::optional<size_t> taker = takerOf(place.Outputs)) {
      place.NamedAfter = taker;
      for (int n = 2;; ++n) {
        std::vector<std::string> numbered;
        for (const std::string& name : designs[i].Outputs) {
          numbered.push_back(NumberedName(name, n));
        }
        if (!takerOf(numbered)) {
          place.Outputs = std::move(numbered);
          break;
        }
      }
    }
    for (const std::string& name : place.Outputs) {
      taken.emplace(SameNameKey(name), i);
    }
  }
  return places;
}

std::string LeftAsItIsText(const std::string& file, const std::string& madeFrom,
                           std::string_view made) {
  return file + " is the " + std::string(made) + " of " + madeFrom + ", left as it is";
}

std::string NumberedText(const std::string& file, const std::string& numbered,
                         const std::string& plain, const std::string& earlier,
                         std::string_view done) {
  return file + " is " + std::string(done) + " as " + platform::FileName(numbered) + ": " +
         platform::FileName(plain) + " is " + earlier + "'s";
}

}  // namespace flipwright
