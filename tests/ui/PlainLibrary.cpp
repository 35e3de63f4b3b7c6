// A loadable library that is no Qt plugin: it exports a plain function, as
// the audio player was once exported.
extern "C" __attribute__((visibility("default"))) int skerrowPlainLibrary()
{
    return 0;
}
