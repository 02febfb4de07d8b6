/*
 * Keeps the pieces on either side of the portal in two lists, nearest first, and keeps the pieces'
 * own before and after links in step with them. Adding joins a piece to the outermost one on its
 * side, and removing cuts the links of its neighbours. Indexing, the index walks and the loop test
 * all read the two lists through First, Last and Count. Whether the ends are joined is one flag,
 * which both SetIsLooped and the loop test change.
 */
#include "loopway/loopway_array.h"

namespace Nimbra {
namespace {

// One shared marker stands for "nothing attached"; Unlink recognises it by address and leaves its
// links alone.
ILoopwayPiece* EmptyPiece() {
    return LoopwayPieceConfiguration::Empty();
}

} // namespace

LoopwayArray::LoopwayArray(ILoopwayPiece* portal, bool looped) : _portal(portal) {
    SetIsLooped(looped);
}

// For the sequence A, Portal, B, C the result is A at -1, B at 1 and C at 2. The part before the
// portal is read backwards, so that the nearest piece is added first. Null entries are tolerated
// in the search but not as pieces to add.
LoopwayArray::LoopwayArray(std::span<ILoopwayPiece* const> pieces, bool looped) {
    const auto portal =
        std::ranges::find_if(pieces, [](ILoopwayPiece* piece) { return piece && piece->ID() == LoopwayIDs::Portal; });
    if (portal == pieces.end())
        return;
    _portal = *portal;
    SetIsLooped(looped);
    for (auto ahead = std::next(portal); ahead != pieces.end(); ++ahead)
        AddAhead(*ahead);
    for (auto behind = portal; behind != pieces.begin();)
        AddBehind(*--behind);
}

// With the portal alone, both ends are the portal itself, so looping links it to itself and
// opening sets both its sides to Empty.
void LoopwayArray::SetIsLooped(bool looped) {
    _isLooped = looped;
    ILoopwayPiece* last = (*this)[Last()];
    ILoopwayPiece* first = (*this)[First()];
    if (!last || !first)
        return;
    last->SetAfter(looped ? first : EmptyPiece());
    first->SetBefore(looped ? last : EmptyPiece());
}

// The old end is read before the push, because Last moves as soon as the list grows. In a ring the
// new piece goes between the old end and First, so the ring stays closed.
void LoopwayArray::AddAhead(ILoopwayPiece* piece) {
    ILoopwayPiece* last = (*this)[Last()];
    if (last)
        last->SetAfter(piece);
    piece->SetBefore(last);
    if (_isLooped) {
        ILoopwayPiece* first = (*this)[First()];
        piece->SetAfter(first);
        first->SetBefore(piece);
    } else {
        piece->SetAfter(EmptyPiece());
    }
    _aheadPortal.push_back(piece);
}

void LoopwayArray::AddBehind(ILoopwayPiece* piece) {
    ILoopwayPiece* first = (*this)[First()];
    if (first)
        first->SetBefore(piece);
    piece->SetAfter(first);
    if (_isLooped) {
        ILoopwayPiece* last = (*this)[Last()];
        piece->SetBefore(last);
        last->SetAfter(piece);
    } else {
        piece->SetBefore(EmptyPiece());
    }
    _behindPortal.push_back(piece);
}

// Wraps by whole turns until the index falls inside the lists. In a ring with 2 behind and 3
// ahead, Count is 6: index 4 becomes -2, the second piece behind, and index 6 becomes 0, the
// portal.
ILoopwayPiece* LoopwayArray::operator[](int index) const {
    while (index != 0) {
        if (index < 0 && index >= First())
            return _behindPortal[-index - 1];
        if (index > 0 && index <= Last())
            return _aheadPortal[index - 1];
        if (!_isLooped)
            return EmptyPiece();
        index += index < 0 ? Count() : -Count();
    }
    return _portal;
}

// Changes the neighbours' links but not the removed piece's own. Links may be null, as when a
// piece was added to an array without a portal.
void LoopwayArray::Unlink(ILoopwayPiece* piece) {
    if (piece->After() && piece->After() != EmptyPiece())
        piece->After()->SetBefore(EmptyPiece());
    if (piece->Before() && piece->Before() != EmptyPiece())
        piece->Before()->SetAfter(EmptyPiece());
}

// A position outside the list throws from `at` before anything has changed. Pieces farther out
// move one index toward the portal.
void LoopwayArray::RemoveAheadAt(int position) {
    Unlink(_aheadPortal.at(position));
    _aheadPortal.erase(_aheadPortal.begin() + position);
}

void LoopwayArray::RemoveBehindAt(int position) {
    Unlink(_behindPortal.at(position));
    _behindPortal.erase(_behindPortal.begin() + position);
}

void LoopwayArray::RemoveAheadPiece(const ILoopwayPiece* piece) {
    if (const auto found = std::ranges::find(_aheadPortal, piece); found != _aheadPortal.end())
        RemoveAheadAt(static_cast<int>(found - _aheadPortal.begin()));
}

void LoopwayArray::RemoveBehindPiece(const ILoopwayPiece* piece) {
    if (const auto found = std::ranges::find(_behindPortal, piece); found != _behindPortal.end())
        RemoveBehindAt(static_cast<int>(found - _behindPortal.begin()));
}

// The start may already be past the end: with nothing ahead, index 1 exceeds Last and the walk is
// over. A line's build order then goes straight to the part behind.
LoopwayArray::Indices::Iterator::Iterator(const LoopwayArray& array, Kind kind) : _array(&array), _kind(kind) {
    switch (kind) {
    case Kind::Ahead:
        _index = 1;
        break;
    case Kind::Behind:
        _index = -1;
        break;
    case Kind::Build:
        if (array.IsLooped()) {
            _index = array.First();
        } else {
            _index = 1;
            if (_index > array.Last()) {
                _behindPart = true;
                _index = -1;
            }
        }
        break;
    }
}

// For 2 pieces ahead and 1 behind, a line's build order gives 1, 2, -1, while a ring gives -1, 0,
// 1, 2.
LoopwayArray::Indices::Iterator& LoopwayArray::Indices::Iterator::operator++() {
    const bool ringBuild = _kind == Kind::Build && _array->IsLooped();
    if (_kind == Kind::Behind || _behindPart) {
        --_index;
    } else {
        ++_index;
        if (_kind == Kind::Build && !ringBuild && _index > _array->Last()) {
            _behindPart = true;
            _index = -1;
        }
    }
    return *this;
}

bool LoopwayArray::Indices::Iterator::operator==(End) const {
    if (_kind == Kind::Behind || _behindPart)
        return _index < _array->First();
    return _index > _array->Last();
}

std::vector<int> LoopwayArray::Indices::ToVector() const {
    std::vector<int> indices;
    for (const int index : *this)
        indices.push_back(index);
    return indices;
}

int LoopwayArray::FirstIndexOf(LoopwayIDs kind) const {
    for (const int index : BuildIndices()) {
        if (const ILoopwayPiece* piece = (*this)[index]; piece && piece->ID() == kind)
            return index;
    }
    return -1;
}

std::vector<ILoopwayPiece*> LoopwayArray::Pieces() const {
    // The list behind is stored nearest first, so it is reversed to start at the far end. Without
    // a portal the result holds a null in its place.
    std::vector<ILoopwayPiece*> pieces(_behindPortal.rbegin(), _behindPortal.rend());
    pieces.push_back(_portal);
    pieces.insert(pieces.end(), _aheadPortal.begin(), _aheadPortal.end());
    return pieces;
}

// Follows the line from the portal both ways as if each corner turned it right round. The
// direction flips at a corner, straights add 1 or 0.5 along it, and corners add no length. Portal,
// forward corner, straight, forward corner gives ahead -1, behind 0 and turns +1 - 1 = 0, so it
// closes.
bool LoopwayArray::HardCalculateTrackLoop() {
    // Opened first, so that the ends are not left linked from an earlier result when the test
    // fails.
    SetIsLooped(false);
    int turns = 0;
    const auto walk = [&](Indices indices, int direction) {
        float sum = 0;
        for (const int index : indices) {
            const ILoopwayPiece& piece = *(*this)[index];
            if (piece.ID() == LoopwayIDs::Corner) {
                turns += direction * (piece.Orientation() == LoopwayOrientation::Forward ? 1 : -1);
                direction = -direction;
            } else {
                const bool half = piece.ID() == LoopwayIDs::Jump || piece.ID() == LoopwayIDs::ShortStraight;
                sum += static_cast<float>(direction) * (half ? 0.5f : 1.0f);
            }
        }
        return sum;
    };
    const float ahead = walk(AheadIndices(), 1);
    const float behind = walk(BehindIndices(), -1);
    // The difference of -1 makes up for the portal's own length of 1, so the two ends meet.
    // Comparing floats for equality works here because sums of halves are exact.
    if ((behind > 0 || ahead < 0) && turns == 0 && ahead - behind == -1.0f && Count() >= 3)
        SetIsLooped(true);
    return _isLooped;
}

} // namespace Nimbra
