// The error family of the program. Every error a user can cause ends as one of
// these, travels to the application's error handling and is shown in one message
// box. EAbort is the silent kind: the handling swallows it without a message.
#pragma once

#include <exception>
#include <string>
#include <utility>

class Exception : public std::exception {
public:
    explicit Exception(std::string meldung) : meldung_(std::move(meldung)) {}

    // The message, UTF-8.
    const char* what() const noexcept override { return meldung_.c_str(); }

private:
    std::string meldung_;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public Exception {
public:
    using Exception::Exception;
};

class EOverflow : public Exception {
public:
    using Exception::Exception;
};

class EAbort : public Exception {
public:
    using Exception::Exception;
};
