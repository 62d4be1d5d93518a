// The interface of a social login with no service behind it: every operation does nothing.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace Ox {

class Social {
public:
    enum class Result { Success = 0, Fail = 1, Cancel = 2 };

    static Social& Instance();

    /// Never raised.
    std::function<void(Result, const std::string&)> OnAuthResult;
    /// Never raised.
    std::function<void(Result, const std::map<std::string, std::string>&)> OnGetUserInfoResult;

    bool IsAuthorized() const { return false; }
    void Init() {}
    void Authorize() {}
    void CancelAuthorize() {}
    void GetUserInfo() {}

private:
    Social() = default;
};

} // namespace Ox
