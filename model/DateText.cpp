#include "DateText.h"

#include "ReadLeadingNumber.h"

#include <cstdio>

namespace model {

bool isCompleteDate(TextView text) { return text.size() == completeDateLength; }

DateFields dateFields(TextView completeDate) {
    return {readLeadingNumber(completeDate.substr(0, 2)),
            readLeadingNumber(completeDate.substr(3, 2)),
            readLeadingNumber(completeDate.substr(6, 4))};
}

Text dateText(int day, int month, int year) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", day, month, year);
    return Text(buffer, buffer + std::char_traits<char>::length(buffer));
}

} // namespace model
