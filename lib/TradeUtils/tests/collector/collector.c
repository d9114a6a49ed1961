/* A terminal-information collector for the tests: fills the buffers with
 * fixed texts and reports a length larger than the buffers to check the
 * clamping. */
#include <string.h>

__attribute__((visibility("default"))) int collect(char *buffer, int *length)
{
    strcpy(buffer, "FUTURES-INFO");
    *length = 999;
    return 0;
}

__attribute__((visibility("default"))) int optionCollect(char *info, int *infoLength, char *integrity,
                                                         int *integrityLength)
{
    strcpy(info, "OPTION-INFO");
    *infoLength = 11;
    strcpy(integrity, "INTEGRITY");
    *integrityLength = 9;
    return 7;
}

__attribute__((visibility("default"))) int optionError(char *integrity, char *text, int *length)
{
    (void)integrity;
    strcpy(text, "incomplete");
    *length = 10;
    return 0;
}
