// What the page's tests know of designs besides the files themselves, which the tests' one
// builder writes (tests/support/make_test_designs.cpp, over tests/support/designs.h).

// The one limit on a file's size, as design/errors.h has it: the table's file just past it.
export const kMaxDesignBytes = 16 * 1024 * 1024;
