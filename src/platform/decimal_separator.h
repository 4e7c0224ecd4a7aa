#pragma once

namespace kestrum {

// The system locale's decimal separator; "." when it gives none or one that
// 8-bit text cannot hold.
char DecimalSeparator();

}  // namespace kestrum
