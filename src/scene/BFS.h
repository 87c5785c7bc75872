#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/MapInfo.h"
#include "scene/Node.h"

namespace scene {

// Finds a figure's way across a walk grid (cells: column x, row y from the top left). Each row
// is cut into spans of walkable cells, spans of neighbouring rows that share a column are
// linked, and the span graph is searched breadth first; the chain of spans found becomes a
// chain of cells, shortened by line-of-sight tests to a few waypoints. Where no search is
// possible it walks straight towards the end until the first blocked cell. The span graph of
// a scene is built once per run and shared by every path finder.
class BFS {
 public:
  struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
  };
  // Coordinates are bounded to this many cells either side of the grid's origin.
  static constexpr int MaxCoordinate = 1 << 20;
  // The span graph of one scene: its cell index, its spans and the grid's size.
  struct Graph;

  // Makes the span graph of that name current, building it from the grid when the run has
  // none yet (a cell is walkable when its value is 1; rows or cells missing from the grid are
  // blocked).
  void resetMap(const MapInfo::Barriers& grid, int width, int height, const std::string& name);

  // The way from the start cell to the end cell: the start (or the walkable neighbour that
  // replaced it), the waypoints, and the end, or the farthest cell reached on the straight
  // line towards an unreachable end. Always at least two entries. Needs a current graph.
  std::vector<Cell> findPatchSmooth(int startX, int startY, int endX, int endY);

  // The span that holds the cell; none when it is blocked or outside the grid.
  const Node* getPointNode(int x, int y) const;

 private:
  bool walkable(int x, int y) const { return getPointNode(x, y) != nullptr; }
  bool sees(Cell from, Cell to) const;
  std::vector<Cell> straightWalk(Cell from, Cell to) const;
  std::vector<Cell> search(Cell start, Cell end);

  std::shared_ptr<Graph> m_graph;
};

}  // namespace scene
