#pragma once

namespace lanehold {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, QuintOut, BackOut };

// Maps linear progress t in [0, 1] to eased progress.
float ApplyEase(Ease ease, float t);

}  // namespace lanehold
