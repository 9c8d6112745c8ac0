#include "art/Figure.h"

#include <algorithm>

namespace lanehold::art {

std::vector<Element> Render(const Figure& figure, const Pose& pose, const Moment& moment,
                            double hipX, double ground) {
  const Skeleton skeleton = Place(figure.build, pose, figure.scale, hipX, ground);
  std::vector<const Part*> order;
  for (const Part& part : figure.parts) order.push_back(&part);
  std::stable_sort(order.begin(), order.end(),
                   [](const Part* a, const Part* b) { return a->layer < b->layer; });
  std::vector<Element> elements;
  for (const Part* part : order) {
    Append(elements, Transformed(part->draw(moment), skeleton[part->bone]));
  }
  // Line widths are design pixels whatever the figure's size: one outline width for all.
  for (Element& element : elements) element.style.strokeWidth /= figure.scale;
  return elements;
}

}  // namespace lanehold::art
