#pragma once
// Where the player's files outlive the process. On a desktop a written file is on disk already. In
// the browser the data folder lives in memory and the page copies it to its lasting storage
// (IndexedDB): every changed file in one transaction, so a reload in the middle keeps either the old
// or the new record, never a part of one.
namespace eng {

/// A file in the data folder was just written completely; the browser build schedules a copy to
/// lasting storage (one at a time, a later request folded into the next). Elsewhere nothing to do.
void keepWrittenFiles();

}  // namespace eng
