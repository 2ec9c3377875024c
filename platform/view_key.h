#pragma once
// Map keys made of a few values and a text, looked up with a string_view in
// place of the text without building a string for every lookup.
#include <string>
#include <string_view>
#include <tuple>

namespace bw {

namespace view_key_detail {
inline std::string_view view(const std::string& s) {
    return s;
}
inline std::string_view view(std::string_view s) {
    return s;
}
template <class T>
const T& view(const T& v) {
    return v;
}
template <class... T>
auto viewed(const std::tuple<T...>& t) {
    return std::apply([](const auto&... v) { return std::make_tuple(view(v)...); }, t);
}
}  // namespace view_key_detail

// Orders tuples whose text members may be std::string or std::string_view.
struct ViewKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return view_key_detail::viewed(a) < view_key_detail::viewed(b);
    }
};

}  // namespace bw
