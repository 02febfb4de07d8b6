#pragma once

#include "loopway/loopway_piece.h"

#include <span>

namespace Nimbra {

/// One track layout around the portal: index 0 is the portal, +i the i-th piece ahead of it, -i the i-th behind.
/// A ring wraps every index; an open line gives `Empty` outside its ends. It links its pieces but does not own them.
class LoopwayArray {
public:
    LoopwayArray() = default;
    LoopwayArray(ILoopwayPiece* portal, bool looped);
    /// Around the first `Portal` of the sequence: the pieces after it go ahead, those before it behind. Without a
    /// portal the array stays empty.
    LoopwayArray(std::span<ILoopwayPiece* const> pieces, bool looped);

    bool IsLooped() const { return _isLooped; }
    /// Links the two ends to each other, or to `Empty`.
    void SetIsLooped(bool looped);

    void AddAhead(ILoopwayPiece* piece);
    void AddBehind(ILoopwayPiece* piece);

    /// Null only at index 0 of an array without a portal.
    ILoopwayPiece* operator[](int index) const;
    int Count() const { return PiecesCountBehind() + PiecesCountAhead() + 1; }
    int First() const { return -PiecesCountBehind(); }
    int Last() const { return PiecesCountAhead(); }

    /// By position in the list, 0 touching the portal.
    ILoopwayPiece* GetPieceAhead(int position) const { return _aheadPortal.at(position); }
    ILoopwayPiece* GetPieceBehind(int position) const { return _behindPortal.at(position); }
    int PiecesCountAhead() const { return static_cast<int>(_aheadPortal.size()); }
    int PiecesCountBehind() const { return static_cast<int>(_behindPortal.size()); }
    ILoopwayPiece* Portal() const { return _portal; }

    /// The neighbours toward the removed piece read `Empty`; they are not joined to each other.
    void RemoveAheadAt(int position);
    void RemoveBehindAt(int position);
    void RemoveAheadPiece(const ILoopwayPiece* piece);
    void RemoveBehindPiece(const ILoopwayPiece* piece);

    /// A walk over indices that reads the array's bounds at every step.
    class Indices {
    public:
        enum class Kind { Ahead, Behind, Build };
        struct End {};
        class Iterator {
        public:
            int operator*() const { return _index; }
            Iterator& operator++();
            bool operator==(End) const;

        private:
            friend class Indices;
            Iterator(const LoopwayArray& array, Kind kind);

            const LoopwayArray* _array;
            Kind _kind;
            /// A line's build order goes ahead first, then behind.
            bool _behindPart = false;
            int _index = 0;
        };

        Iterator begin() const { return {*_array, _kind}; }
        End end() const { return {}; }
        std::vector<int> ToVector() const;

    private:
        friend class LoopwayArray;
        Indices(const LoopwayArray& array, Kind kind) : _array(&array), _kind(kind) {}

        const LoopwayArray* _array;
        Kind _kind;
    };

    /// 1 to `Last`.
    Indices AheadIndices() const { return {*this, Indices::Kind::Ahead}; }
    /// -1 down to `First`.
    Indices BehindIndices() const { return {*this, Indices::Kind::Behind}; }
    /// A ring from `First` to `Last`, the portal included; a line ahead outward, then behind outward, without it.
    Indices BuildIndices() const { return {*this, Indices::Kind::Build}; }
    /// The first index in build order whose piece is of that kind, or -1.
    int FirstIndexOf(LoopwayIDs kind) const;
    /// Every piece once: behind from the far end, the portal, then ahead.
    std::vector<ILoopwayPiece*> Pieces() const;

    /// Decides by the turns and steps of the pieces whether they close into a ring, and becomes one or not.
    bool HardCalculateTrackLoop();

private:
    void Unlink(ILoopwayPiece* piece);

    std::vector<ILoopwayPiece*> _aheadPortal;
    std::vector<ILoopwayPiece*> _behindPortal;
    ILoopwayPiece* _portal = nullptr;
    bool _isLooped = false;
};

} // namespace Nimbra
