#pragma once
// GMP's memory: the exact analysis makes and drops thousands of small
// numbers per pair, each a block or two from the heap. A stock of freed
// blocks per thread hands them out again without the allocator's work.

namespace zentavo::analyse {

// Makes GMP take its blocks from the stock; the same call again changes
// nothing. Builds with a sanitizer keep the heap, so that it sees every
// block.
bool VorratEinrichten();

}  // namespace zentavo::analyse
