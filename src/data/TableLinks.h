#pragma once

namespace lanehold {

class ResourceStore;

// Checks, once every table has loaded, that the tables fit together: each enemy a level names has
// a row in the enemy table and a template, and each unit kind of the unit table has a template.
// Throws DataError naming the file, the line and the element that names a kind the battle could
// not make. Tables that are not registered are not checked.
void CheckTableLinks(ResourceStore& resources);

}  // namespace lanehold
