#pragma once
// A running game's hold on its save folder. While one game holds a folder,
// another game started on it is turned away: the two would each overwrite the
// other's progress at every chapter's end. It also means that any temporary
// file an interrupted save left in the folder is nobody's, and may go.
#include <string>

namespace bw {

class FolderLock {
public:
    enum class Outcome {
        held,        // this game holds the folder until it ends
        busy,        // another running game holds it
        unavailable  // the folder's file system keeps no locks; nothing is held
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the folder, for as long as this object lives. `error` says why
    // when the outcome is not `held`.
    Outcome take(const std::string& folder, std::string& error);

private:
    int fd_ = -1;
};

}  // namespace bw
