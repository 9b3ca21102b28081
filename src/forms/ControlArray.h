#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace pakta {

// Controls sharing one name, told apart by a 16-bit index. Indices need not be
// contiguous; members keep the order in which they were created.
template <typename T>
class ControlArray {
public:
    void Add(std::int16_t index, T* control) { members_.emplace_back(index, control); }

    // The member with this index, or nullptr when there is none.
    T* operator()(std::int16_t index) const
    {
        for (const auto& [i, c] : members_) {
            if (i == index)
                return c;
        }
        return nullptr;
    }

    std::size_t Count() const { return members_.size(); }
    std::vector<std::int16_t> Indices() const
    {
        std::vector<std::int16_t> out;
        for (const auto& m : members_)
            out.push_back(m.first);
        return out;
    }
    const std::vector<std::pair<std::int16_t, T*>>& Members() const { return members_; }

private:
    std::vector<std::pair<std::int16_t, T*>> members_;
};

}  // namespace pakta
