// The encoder's state machine fed one byte at a time, exactly as its transition table
// reads: the oracle that the fast encoder must match block for block.
#pragma once

#include <cstdint>
#include <vector>

namespace flipwright::test {

// Splits the input into repeat blocks and literal blocks of at most 125 bytes each. State 0 holds
// no byte or one undecided byte, state 1 counts a run of pending[0], and state 2 gathers a literal
// whose neighbouring bytes differ.
inline std::vector<uint8_t> ReferenceEncode(const std::vector<uint8_t>& in) {
  std::vector<uint8_t> out;
  auto block = [&](int mode, const uint8_t* pending, int count) {
    if (mode == 1) {
      // The cast wraps modulo 256: a run of 2 gives 0xFF, one of 125 gives 0x84.
      out.push_back(static_cast<uint8_t>(1 - count));
      out.push_back(pending[0]);
    } else {
      out.push_back(static_cast<uint8_t>(count - 1));
      out.insert(out.end(), pending, pending + count);
    }
  };
  int state = 0;
  uint8_t pending[125];
  int pendingLength = 0;
  int runLength = 0;
  for (const uint8_t b : in) {
    if (state == 0 && pendingLength == 0) {
      pending[0] = b;
      pendingLength = 1;
      runLength = 1;
    } else if (state == 0 && b == pending[0]) {
      runLength = 2;
      state = 1;
    } else if (state == 0) {
      pending[1] = b;
      pendingLength = 2;
      state = 2;
    } else if (state == 1 && b == pending[0] && runLength + 1 == 125) {
      // Emptying pending makes a 126th equal byte start afresh, as a one-byte literal if nothing
      // follows.
      block(1, pending, 125);
      pendingLength = 0;
      state = 0;
    } else if (state == 1 && b == pending[0]) {
      ++runLength;
    } else if (state == 1) {
      block(1, pending, runLength);
      pending[0] = b;
      pendingLength = 1;
      runLength = 1;
      state = 0;
    } else if (b == pending[pendingLength - 1]) {
      // The last pending byte belongs to the new run, so it is held back: A B C C writes literal A
      // B, then counts C from 2.
      block(2, pending, pendingLength - 1);
      pending[0] = b;
      pendingLength = 1;
      runLength = 2;
      state = 1;
    } else if (pendingLength + 1 == 125) {
      pending[pendingLength] = b;
      block(2, pending, 125);
      pendingLength = 0;
      state = 0;
    } else {
      pending[pendingLength++] = b;
    }
  }
  // Input that is empty or ends on a full block leaves nothing to flush.
  if (state == 1) {
    block(1, pending, runLength);
  } else if (state == 2 || pendingLength == 1) {
    block(state, pending, pendingLength);
  }
  return out;
}

}  // namespace flipwright::test
