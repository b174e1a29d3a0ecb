#pragma once
// A labels PDF that grows by one update at its end for each label, so that a label costs the
// same at row 2,000 as at row 1 and the file is a whole PDF after every label.
//
// Each label is drawn alone, by Qt, on a page of its own (at its place on the sheet, for a sheet)
// and that page's drawing becomes a form XObject of the file: a roll's label gets a new page, a
// sheet's label is added to the sheet's page until the sheet is full. An object of the drawing
// that refers to no other (a font's glyphs) and that an update of this run wrote already is
// referred to, not written again. Every update writes its new objects first, then the page, then
// the page tree nodes that lead to it (a tree of at most 32 kids a node, so an update rewrites a
// few short nodes, never a list of every page), then its cross-reference table and a trailer
// whose /Prev names the table before. The trailers also name the labels the file holds (row and
// capcodes), the job and the label size, so that a later run adds to the file only what it lacks.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/labels/pdf_syntax.h"

namespace ktx37 {

// Which labels a file holds: row -> the capcodes that its QR code holds.
using LabelsHeld = std::map<int, std::string>;

class LabelsPdfFile {
 public:
  // Kids of one page tree node: an update rewrites the nodes from the root down to the new page,
  // each at most this long.
  static constexpr std::size_t kKidsPerNode = 32;

  // The labels PDF in `bytes` (a file that this program wrote and marked); nullopt with `error`
  // saying why when it is none. Bytes after its newest whole update are not counted: end() says
  // where the file must be cut.
  static std::optional<LabelsPdfFile> read(std::string_view bytes, std::string& error);

  // `pdf` (QPdfWriter's, holding `held` in page order) with the marks that read() looks for.
  static std::optional<std::string> marked(std::string_view pdf, const std::string& job, const std::string& size,
                                           const LabelsHeld& held, std::string& error);

  const std::string& job() const { return job_; }
  const std::string& size() const { return size_; }
  const LabelsHeld& held() const { return held_; }
  // The size of the file as read (and then updated).
  std::size_t end() const { return end_; }

  // The update that adds the label of `row` (`capcodes`: its QR code's text), drawn alone in
  // `page_pdf` (one page, at the label's place on it) with `per_page` labels a page; nullopt with
  // `error` set when the drawing cannot be read. This object then describes the file with the
  // update appended; after a refusal it describes nothing and must be read again.
  std::optional<std::string> update(int row, const std::string& capcodes, std::string_view page_pdf, int per_page,
                                    std::string& error);

 private:
  struct Node {
    int number = 0;
    pdf::Value dict;
  };
  int take_number() { return next_number_++; }
  // Adds page `page` under the rightmost node with room, growing the tree where every node on
  // the way is full; the nodes that changed are written to `out`. False, with nothing changed,
  // when the tree would grow deeper than read() follows.
  bool add_to_tree(int page, pdf::Value& page_dict, std::string& out, std::vector<std::pair<int, std::size_t>>& at);

  std::string job_;
  std::string size_;
  LabelsHeld held_;
  std::size_t end_ = 0;
  std::size_t last_xref_ = 0;
  int next_number_ = 1;
  pdf::Value trailer_;  // the newest, for /Info and /ID
  Node catalog_;
  std::vector<Node> path_;         // the page tree from its root down the last kids to the last node
  std::optional<Node> last_page_;  // its /Resources (and their /XObject) written out
  // Objects that refer to no other, written by this object's updates: their digest -> number.
  std::map<std::string, int> shared_;
};

}  // namespace ktx37
