#pragma once

#include <cstdlib>
#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

// Root acting as another user, for as long as it lives, so that permissions
// stand in the way as they do for a clerk. The effective group becomes the
// user's own (numbered as the user) and memberOf the only supplementary one:
// a file it creates gets the user's group, never the shared one by default.
// Does nothing for any other user.
class ActingAs {
public:
    ActingAs(uid_t user, gid_t memberOf) {
        if (geteuid() == 0)
            switched_ = setgroups(1, &memberOf) == 0 && setegid(user) == 0 && seteuid(user) == 0;
    }
    ~ActingAs() {
        if (!switched_)
            return;
        gid_t root = 0;
        if (seteuid(0) != 0 || setegid(0) != 0 || setgroups(1, &root) != 0)
            std::abort();
    }
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;

    bool switched() const { return switched_; }

    static constexpr uid_t nobody = 65534;

private:
    bool switched_ = false;
};
